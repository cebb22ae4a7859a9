/*
 * Tests which links the URL opener lets through and how text is encoded for a link's query. The
 * recording opener lists the links it opened and journals the refused ones as well, so a table of
 * links can be checked against its return values, log and lists.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/RecordingUrlOpener.h"

using namespace engine;

TEST(UrlOpener, OpensOnlyAllowedSchemesInASafeForm) {
    struct Case { const char* url; bool allowed; };
    // Schemes are compared without regard to case, and web links need "//" and a host. Mail links
    // are refused for a second recipient, a repeated field, or fields such as attach and bcc. In
    // "body=a&b" the bare & ends the body and leaves a stray field "b", so that is refused too.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.tidystudio.tidyup", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/path", true},
        {"market://details?id=com.tidystudio.tidyup", true},
        {"mailto:feedback@example.com?subject=%20Tidy%20Up&body=Hi", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"fb://page/123", false},
        {"data:text/html,hi", false},
        {"https:example.com", false},
        {"https://", false},
        {"https://user@evil.example/", false},
        {"market:details", false},
        {"mailto:", false},
        {"mailto:a@b.com?subject= Tidy Up", false},
        {"mailto:feedback@example.com", true},
        {"mailto:feedback@example.com?subject=Hi&attach=%2Fhome%2Fplayer%2F.ssh%2Fid_rsa", false},
        {"mailto:feedback@example.com?bcc=spy@example.com&subject=Hi", false},
        {"mailto:feedback@example.com,spy@example.com?subject=Hi", false},
        {"mailto:feedback@example.com?subject=Hi&subject=Again", false},
        {"mailto:feedback@example.com?body=a&b", false},
        {"market://details?id=com.tidystudio.tidyup&referrer=x", false},
        {"market://search?q=pub:x", false},
        {"https://example.com/\nnext", false},
        {"", false},
        {"play.google.com", false},
        {"://nothing", false},
    };
    RecordingUrlOpener opener;
    Log::setQuiet(true);
    for (const Case& c : cases) {
        // A fresh capture for each row keeps an earlier refusal from counting for this one.
        Log::Capture log;
        EXPECT_EQ(opener.open(c.url), c.allowed) << c.url;
        EXPECT_EQ(log.contains("refused"), !c.allowed) << c.url;
    }
    Log::setQuiet(false);
    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (c.allowed) expected.push_back(c.url);
    EXPECT_EQ(opener.opened(), expected);
    EXPECT_EQ(opener.journal().size(), std::size(cases));
}

TEST(UrlOpener, PercentEncodesAQueryComponent) {
    // A space becomes %20, not the plus sign used in form encoding.
    EXPECT_EQ(UrlOpener::encodeQueryComponent(" Tidy Up User Feedback"), "%20Tidy%20Up%20User%20Feedback");
    EXPECT_EQ(UrlOpener::encodeQueryComponent("Idea's & more?=#/"), "Idea%27s%20%26%20more%3F%3D%23%2F");
    EXPECT_EQ(UrlOpener::encodeQueryComponent("a-b_c.d~e9"), "a-b_c.d~e9");
    // Encoding works byte by byte: the two UTF-8 bytes of one letter give two escapes.
    EXPECT_EQ(UrlOpener::encodeQueryComponent("\xC3\xA9"), "%C3%A9");
    std::string link = "mailto:feedback@example.com?subject=" + UrlOpener::encodeQueryComponent(" Tidy Up") +
                       "&body=" + UrlOpener::encodeQueryComponent("Share Your Feedback.");
    // A raw space in the subject is refused in the table above; once encoded, the same subject
    // passes.
    EXPECT_TRUE(UrlOpener::isAllowed(link));
}
