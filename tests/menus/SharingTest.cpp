/*
 * Checks what the sharing components hand to the platform, by reading the text lines that intents
 * and opened links leave in the journal. Picture shares go through a fake picture source installed
 * on the platform bridge and finish when a frame ends, so those tests step a frame before they
 * look. File URIs are tested apart, without an engine.
 */
#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/platform/Intent.h"
#include "engine/platform/PlatformBridge.h"
#include "game/menus/CompanyInfo.h"
#include "game/menus/GeneralSharing.h"
#include "game/menus/Share.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class SharingTest : public testing_support::EngineTest {
protected:
    // The journal is shared static state. Clearing it before each test lets the checks compare its
    // whole content.
    SharingTest() { engine::Journal::clear(); }
    engine::DesktopPlatform& desktop() {
        return *engine::PlatformBridge::currentBridge().desktop();
    }
    std::vector<std::string> journal() {
        std::vector<std::string> out;
        for (auto& e : engine::Journal::entries())
            out.push_back(e.text);
        return out;
    }
    /// Saves by writing a few bytes, or fails, and remembers where it was asked to save.
    struct FakePicture : engine::ScreenPicture {
        explicit FakePicture(bool works) : works(works) {}
        // The bytes are written even when works is false, so a failed save still leaves a file at
        // the path. Code under test has to act on the return value, not on the file being there.
        bool save(const std::string& path) override {
            saved.push_back(path);
            std::ofstream(path) << "picture";
            return works;
        }
        bool works;
        std::vector<std::string> saved;
    };
    // Ownership passes to the bridge. The reference is taken before the move and stays good
    // afterwards, because moving a unique_ptr leaves the object where it is; it lasts as long as
    // the bridge keeps this picture.
    FakePicture& installPicture(bool works) {
        auto picture = std::make_unique<FakePicture>(works);
        FakePicture& held = *picture;
        engine::PlatformBridge::currentBridge().installScreenPicture(std::move(picture));
        return held;
    }
    template <class T>
    T& add() {
        // The word template is needed because the call depends on T; without it the compiler would
        // read the following < as a comparison.
        return *world().create(T::kTypeName).template AddComponent<T>();
    }
};

TEST_F(SharingTest, IntentJournalLineListsExtrasInOrderAndTheChooser) {
    engine::Intent intent;
    intent.action = engine::Intent::ACTION_SEND;
    intent.type = "text/plain";
    // The second "a" replaces the first value, quotes included, and "a" is still listed before
    // "b".
    intent.putExtra("a", "x \"y\"").putExtra("b", "z").putExtra("a", "w");
    EXPECT_EQ(intent.journalText(), "intent android.intent.action.SEND text/plain a=\"w\" b=\"z\"");
    // Wrapping in a chooser keeps the intent's own text and adds the title at the end.
    EXPECT_EQ(engine::Intent::createChooser(intent, "T").journalText(),
              "intent android.intent.action.SEND text/plain a=\"w\" b=\"z\" chooser=\"T\"");
}

TEST_F(SharingTest, TextShareGoesThroughTheChooserAndToTheClipboard) {
    std::string pasted;
    // The hook and the platform's own clipboard() are checked separately, so that a copy reaching
    // one but not the other fails.
    desktop().clipboardHook = [&](const std::string& s) { pasted = s; };
    auto& share = add<Share>();
    share._body = "Join me \"tonight\"";
    share.ShareSimpleText();
    // Quotes are escaped in the journal line alone; the clipboard checks below expect the body
    // unchanged.
    EXPECT_EQ(journal().back(), "intent android.intent.action.SEND text/plain "
                                "android.intent.extra.TEXT=\"Join me \\\"tonight\\\"\" "
                                "chooser=\"Share Via\"");
    EXPECT_EQ(pasted, share._body);
    EXPECT_EQ(desktop().clipboard(), share._body);
}

// With no apps installed the web links open. With the packages present Facebook and Twitter switch
// to app links built from the page number and id, while YouTube keeps its web link in both cases.
// The unrelated package listed first checks that the search does not stop at the first entry.
TEST_F(SharingTest, SocialButtonsUseTheAppWhenInstalledAndTheWebOtherwise) {
    auto& company = add<CompanyInfo>();
    company.FacebookLink = "https://facebook.example/z";
    company.FacebookPageNumber = "42";
    company.TwitterLink = "https://twitter.example/z";
    company.TwitterPageId = "77";
    company.YoutubeLink = "https://youtube.example/z";
    struct Case {
        std::vector<std::string> installed;
        const char* facebook;
        const char* twitter;
    };
    for (const Case& c : {Case{{}, "https://facebook.example/z", "https://twitter.example/z"},
                          Case{{"org.other", CompanyInfo::kFacebookPackage,
                                CompanyInfo::kTwitterPackage, CompanyInfo::kYoutubePackage},
                               "fb://page/42",
                               "twitter://user?user_id=77"}}) {
        desktop().setInstalledPackages(c.installed);
        // The comparison covers the whole journal, so the links of the previous case have to go
        // first.
        engine::Journal::clear();
        company.LikeUsFaceBook();
        company.LikeUsTwitter();
        company.LikeUsYoutube();
        EXPECT_EQ(journal(),
                  (std::vector<std::string>{std::string("open-link \"") + c.facebook + "\"",
                                            std::string("open-link \"") + c.twitter + "\"",
                                            "open-link \"https://youtube.example/z\""}));
    }
}

TEST(FileUriTest, AbsoluteAndPercentEncoded) {
    const std::string cwd = std::filesystem::current_path().lexically_normal().string();
    struct Case {
        std::string path;
        std::string uri;
    };
    // Slashes and unreserved characters such as - _ ~ stay, while other bytes become %XX one by
    // one, so the two UTF-8 bytes of é give %C3%A9. A literal % becomes %25, and # and ? are
    // escaped because they would otherwise begin a fragment or a query. Dot segments are resolved,
    // /d/./x/../A becoming /d/A, and a relative path is put under the working directory.
    const Case cases[] = {
        {"/data/MyImage.png", "file:///data/MyImage.png"},
        {"/data/My Image.png", "file:///data/My%20Image.png"},
        {"/d/caf\xc3\xa9/a%b#c?d.png", "file:///d/caf%C3%A9/a%25b%23c%3Fd.png"},
        {"/d/./x/../A-Z_a~9.png", "file:///d/A-Z_a~9.png"},
        {"share/d/MyImage.png", "file://" + cwd + "/share/d/MyImage.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(engine::fileUri(c.path), c.uri);
    }
}

TEST_F(SharingTest, SocialButtonsWithoutValuesDoNothing) {
    auto& company = add<CompanyInfo>();
    // One package is installed, so missing values are tried on the app route for Facebook and on
    // the web route for the others.
    desktop().setInstalledPackages({CompanyInfo::kFacebookPackage});
    company.LikeUsFaceBook();
    company.LikeUsTwitter();
    company.LikeUsYoutube();
    EXPECT_TRUE(journal().empty());
}

// Each share takes effect at the end of its own frame, hence one frames(1) per call. Both write to
// the same path, so a second share must save again instead of reusing the file left by the first.
TEST_F(SharingTest, PictureShareTwiceSavesThePictureEachTimeAndStartsTwoIntents) {
    auto& sharing = add<GeneralSharing>();
    const std::string path = GeneralSharing::picturePath();
    EXPECT_EQ(path, (dir_.path() / "MyImage.png").string());
    FakePicture& picture = installPicture(true);
    // Created before the first share so that it sees the lines logged during both.
    engine::LogCapture log;
    sharing.OnShareTextWithImage();
    EXPECT_TRUE(journal().empty()) << "waits for the end of the frame";
    EXPECT_TRUE(picture.saved.empty()) << "the frame is not drawn yet";
    frames(1);
    sharing.OnShareTextWithImage();
    frames(1);
    EXPECT_EQ(picture.saved, (std::vector<std::string>{path, path}));
    EXPECT_TRUE(log.contains("Media Share"));
    EXPECT_TRUE(log.contains("File exist : True"));
    auto entries = journal();
    ASSERT_EQ(entries.size(), 2u);
    const std::string expected = "intent android.intent.action.SEND image/* "
                                 "android.intent.extra.SUBJECT=\"Media Sharing \" "
                                 "android.intent.extra.TITLE=\"Media Sharing \" "
                                 "android.intent.extra.TEXT=\"Media Sharing Android Demo\" "
                                 "android.intent.extra.STREAM=\"file://" +
                                 path + "\"";
    EXPECT_EQ(entries[0], expected);
    EXPECT_EQ(entries[1], expected);
}

// The text share runs through the same picture step, yet its intent must carry neither a stream
// nor a chooser.
TEST_F(SharingTest, TextSequenceSavesThePictureButDoesNotAttachIt) {
    auto& sharing = add<GeneralSharing>();
    FakePicture& picture = installPicture(true);
    sharing.OnShareSimpleText();
    frames(1);
    EXPECT_EQ(picture.saved, std::vector<std::string>{GeneralSharing::picturePath()});
    auto entries = journal();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("SUBJECT=\"Text Sharing \""), std::string::npos);
    EXPECT_NE(entries[0].find("TEXT=\"Text Sharing Android Demo\""), std::string::npos);
    EXPECT_EQ(entries[0].find("STREAM"), std::string::npos);
    EXPECT_EQ(entries[0].find("chooser"), std::string::npos);
}

TEST_F(SharingTest, APictureThatCannotBeMadeLeavesNoOlderOneToAttach) {
    // The order matters: an installed picture stays on the bridge, so the pass without one has to
    // come first.
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "the picture fails" : "no picture installed");
        if (installed)
            installPicture(false);
        engine::Journal::clear();
        const std::string path = GeneralSharing::picturePath();
        {
            // The inner block closes the stream before sharing starts, so the older picture is
            // complete on disk by then.
            std::ofstream old(path);
            old << "an older picture";
        }
        engine::LogCapture log;
        add<GeneralSharing>().OnShareTextWithImage();
        frames(1);
        // The old file must be gone in both passes, and in the second also the one the failing
        // fake wrote. The share still goes out, with its text but no STREAM extra.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(log.contains("File exist : False"));
        auto entries = journal();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].find("STREAM"), std::string::npos);
    }
}

} // namespace
