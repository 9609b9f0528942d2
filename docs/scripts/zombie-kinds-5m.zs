# A runner, a walker and a brute side by side 5 m ahead on the gas station's forecourt:
#   SDL_VIDEODRIVER=offscreen build/dev/app/zedfall --screenshot docs/zombie-kinds-5m.png \
#     --at 14 --script docs/scripts/zombie-kinds-5m.zs
frames 1
set GameManager.MData.PlayButtonInterstitial false
set GameManager.MData.LevelButtonInterstitial false
set GameManager.SelectedLevel 5
call GameManager.ChangeScene "PlayScene"
frames 2
press UIManager.Skip
frames 1
set FPSPlayer.invulnerable true
zombie-lineup 5
wait 30
