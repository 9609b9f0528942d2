# From start-up to the level: every ad placement fires where the loading screens and the menus
# put it, with the bundled configuration (banners and rewarded videos from the first network,
# interstitials only at a level's result).

frames 1
expect journal "http GET \"file://"
expect log "Remote ad configuration applied"

# 2 s into the start-up loading screen: every kind of ad is requested, in the manager's order.
wait 1.9
expect nojournal "ads vireo LoadInterstitial"
mark
wait 0.2
expect journal-order "ads vireo LoadInterstitial" "ads High LoadInterstitial" "ads Med LoadInterstitial" "ads Low LoadInterstitial" "ads Banners AssignBannerPoition TopLeft" "ads vireo AssignBannerPoition" "ads Banners AssignBigBannerPoition TopLeft" "ads High LoadRewarded" "ads Med LoadRewarded" "ads Low LoadRewarded"
expect nojournal "ads Banners ShowBanner"

# 3 s: the start-up banners; both are made here, once.
mark
wait 1
expect journal-order "ads Banners ShowBanner TopRight" "ads Banners ChangePositionBanner TopRight" "ads Banners ShowBigBanner TopLeft" "ads Banners ChangePositionBigBanner TopLeft" "analytics design \"First Loading\""
wait 1
expect journal "ads High event loaded"
expect journal "ads Banners event loaded"

# The big banner goes before the main menu opens; the menu keeps the small one.
mark
until scene MainMenu within 10
frames 2
expect journal-order "ads Banners HideBigBanner" "ads Banners ChangePositionBanner TopRight" "ads Banners HideBigBanner" "analytics design \"Main Menu\""
expect nojournal "ads Banners ShowBanner"

# Play: the bundled configuration shows no interstitial at the menu's buttons; the loading
# screen shows both banners again.
mark
press MainMenuHandler.PlayButtonClick
frames 30
expect nojournal "IsInterstitialLoaded"
expect nojournal "ShowInterstitial"
expect timescale 1
expect journal-order "ads Banners ChangePositionBanner TopRight" "ads Banners ChangePositionBigBanner TopLeft" "analytics design \"Second Loading\""

# Weapon selection hides both banners and reports nothing.
mark
until scene WeaponSelection within 30
frames 2
expect journal-order "ads Banners HideBigBanner" "ads Banners HideBanner" "ads Banners HideBigBanner"
expect nojournal "analytics design"

# The loading screen after it shows both again; level selection hides the big one only.
mark
press WeaponSelectionHandler.Confirm
until scene LevelSelection within 30
frames 2
expect journal-order "ads Banners ChangePositionBanner TopRight" "ads Banners ChangePositionBigBanner TopLeft" "analytics design \"Second Loading\"" "ads Banners HideBigBanner" "ads Banners HideBigBanner" "analytics design \"Level Selection\""
expect nojournal "ads Banners HideBanner"

# Level selection's next: no interstitial there either; the level keeps the small banner.
mark
press LevelSelectionHandler.LevelButtonPressed 1
frames 1
expect nojournal "ShowInterstitial"
expect timescale 1
until scene PlayScene within 30
expect journal-order "ads Banners ChangePositionBanner TopRight" "ads Banners ChangePositionBigBanner TopLeft" "ads Banners HideBigBanner"
