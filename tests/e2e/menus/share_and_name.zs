# The name entry's Ok rule and the picture share, pressed twice.
until scene MainMenu within 15
# Closed without a new name, the name entry gives the title back.
press MainMenuHandler.ChangeNameButtonClick
expect MainMenuHandler.Logo.active == false
wait 0.5
press ChangeNameHandler.CloseNamePannel
wait 0.5
expect MainMenuHandler.ChangeNamePannel.active == false
expect MainMenuHandler.Logo.active == true
press MainMenuHandler.ChangeNameButtonClick
type ChangeNameHandler.input " "
expect ChangeNameHandler.Ok.interactable == false
type ChangeNameHandler.input " "
expect ChangeNameHandler.Ok.interactable == true
press ChangeNameHandler.SetNamePannel
expect pref PlayerName == "  "
expect pref setPlayerName == "yes"
press MainMenuHandler.ShareButtonClick
mark
press GeneralSharing.OnShareTextWithImage
frames 2
press GeneralSharing.OnShareTextWithImage
frames 2
expect log "File exist : True"
expect journal "MyImage.png"
press MainMenuHandler.Cross
expect MainMenuHandler.Socialmediabutton.active == false
# The gear the share panel hid is back.
expect MainMenuHandler.SettingButton.active == true
