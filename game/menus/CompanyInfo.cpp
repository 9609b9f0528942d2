/*
 * Opens the social pages through the platform bridge. The Facebook and Twitter buttons share
 * openPage, which uses the app link when the package is installed and the web link otherwise. The
 * YouTube button opens its web link in both cases. A button with nothing configured does nothing.
 */
#include "game/menus/CompanyInfo.h"

#include "engine/platform/PlatformBridge.h"

void CompanyInfo::reflect(engine::TypeBuilder<CompanyInfo>& t) {
    t.extends<engine::Component>()
        .field("FacebookLink", &CompanyInfo::FacebookLink)
        .field("TwitterLink", &CompanyInfo::TwitterLink)
        .field("YoutubeLink", &CompanyInfo::YoutubeLink)
        .field("FacebookPageNumber", &CompanyInfo::FacebookPageNumber)
        .field("TwitterPageId", &CompanyInfo::TwitterPageId)
        .op("LikeUsFaceBook", &CompanyInfo::LikeUsFaceBook)
        .op("LikeUsTwitter", &CompanyInfo::LikeUsTwitter)
        .op("LikeUsYoutube", &CompanyInfo::LikeUsYoutube);
}

// Walks the installed packages and needs an exact match of the whole name; an empty list gives
// false.
bool CompanyInfo::checkPackageAppIsPresent(const std::string& package) const {
    for (const std::string& installed : engine::PlatformBridge::current().installedPackages())
        if (installed == package)
            return true;
    return false;
}

void CompanyInfo::openPage(const std::string& webLink, const std::string& appId,
                           const char* package, const char* appPrefix) const {
    if (webLink.empty() && appId.empty())
        return;
    engine::Platform& platform = engine::PlatformBridge::current();
    // The prefix is joined to the id with nothing between them, so it must end right where the id
    // begins.
    if (checkPackageAppIsPresent(package))
        platform.openUrl(appPrefix + appId);
    else
        platform.openUrl(webLink);
}

void CompanyInfo::LikeUsFaceBook() {
    openPage(FacebookLink, FacebookPageNumber, kFacebookPackage, kFacebookPagePrefix);
}

void CompanyInfo::LikeUsTwitter() {
    openPage(TwitterLink, TwitterPageId, kTwitterPackage, kTwitterUserPrefix);
}

void CompanyInfo::LikeUsYoutube() {
    if (YoutubeLink.empty())
        return;
    // The video app opens its own web links, so the check does not change the link.
    checkPackageAppIsPresent(kYoutubePackage);
    engine::PlatformBridge::current().openUrl(YoutubeLink);
}
