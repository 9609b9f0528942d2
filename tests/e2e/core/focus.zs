# Losing focus during a loading screen all but stops it until focus returns; during a pause,
# regaining focus keeps the level clock paused.
frames 1
set GameManager.MData.PlayButtonInterstitial false
until scene MainMenu within 11
frames 1
press MainMenuHandler.PlayButtonClick
wait 1
focus lost
expect timescale 0.0001
expect SoundManager._BGAudioSource.enabled == false
expect SoundManager._FGAudioSource.enabled == false
wait 30
expect scene Loading
focus gained
expect timescale 1
expect SoundManager._BGAudioSource.enabled == true
wait 2.7
expect scene Loading
until scene WeaponSelection within 0.5

frames 1
call GameManager.isGamePaused true
expect timescale 0.0001
expect GameManager.GamePaused == true
focus lost
focus gained
expect timescale 0.0001
call GameManager.isGamePaused false
expect timescale 1
focus lost
expect timescale 0.0001
focus gained
expect timescale 1
