# The graphics context is lost in the middle of a level (Android sends the app to the background
# and back) and the game carries on. Headless there is no renderer and the command does nothing;
# the screenshot test runs this same scenario with and without the loss and compares the pictures.
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.MData.LevelCompleteInterstitial false
set GameManager.MData.LevelFailInterstitial false
set GameManager.MData.PauseButtonInterstitial false
set GameManager.MData.MenuButtonInterstitial false
set GameManager.MData.RewardedVideo false
set GameManager.SelectedLevel 1
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
wait 2
context-loss
wait 1
expect scene PlayScene
expect UIManager.hud.active == true
wait 1
