/*
 * Declares the component behind the social page buttons. The public handlers are what the buttons
 * call, and the private helpers look for an installed app and choose which link to open. Package
 * names and app link prefixes are fixed in code, while the pages are set on each object through
 * reflected fields.
 */
#pragma once

#include "engine/core/Component.h"

#include <string>

/// Opens the publisher's social pages, in the service's own app when it is installed.
class CompanyInfo : public engine::Component {
public:
    static constexpr const char* kTypeName = "CompanyInfo";
    static void reflect(engine::TypeBuilder<CompanyInfo>& t);

    static constexpr const char* kFacebookPackage = "com.facebook.katana";
    static constexpr const char* kTwitterPackage = "com.twitter.android";
    static constexpr const char* kYoutubePackage = "com.google.android.youtube";
    static constexpr const char* kFacebookPagePrefix = "fb://page/";
    static constexpr const char* kTwitterUserPrefix = "twitter://user?user_id=";

    std::string FacebookLink;
    std::string TwitterLink;
    std::string YoutubeLink;
    // Used only to build the app link; the web link is opened without it.
    std::string FacebookPageNumber;
    std::string TwitterPageId;

    void LikeUsFaceBook();
    void LikeUsTwitter();
    void LikeUsYoutube();

private:
    bool checkPackageAppIsPresent(const std::string& package) const;
    void openPage(const std::string& webLink, const std::string& appId, const char* package,
                  const char* appPrefix) const;
};
