/*
 * Checks how a button text gets a mnemonic letter that no other button uses, and how that letter
 * is read back from a text. Each table row is run with its own set of taken letters.
 */
#include "platform/host/MessageText.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageText, ADiscardButtonTakesAnAltKeyNoOtherButtonHas)
{
    struct Case
    {
        const char* what;
        const char* text;
        // Letters already in use, in lower case: with "sc", "Close without Saving" passes over C
        // and takes l.
        const char* taken;
        const char* expected;
    };
    const Case kCases[] = {
        {"the generic theme's texts", "Discard", "", "&Discard"},
        {"its first letter taken", "Discard", "d", "D&iscard"},
        {"a theme's text beside Save and Cancel", "Close without Saving", "sc", "C&lose without Saving"},
        {"one with a key of its own", "&Don't Save", "d", "&Don't Save"},
        {"an ampersand shown as one", "Save && Quit", "s", "S&ave && Quit"},
        {"every letter taken", "Ok", "ok", "Ok"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withFreeMnemonic(QString::fromUtf8(c.text), QString::fromUtf8(c.taken)), QString::fromUtf8(c.expected));
    }
    // The doubled ampersand is skipped, and the letter comes back in lower case.
    EXPECT_EQ(mnemonicOf(QStringLiteral("Save && &Quit")), QLatin1Char('q'));
    EXPECT_TRUE(mnemonicOf(QStringLiteral("Save && Quit")).isNull());
}

} // namespace
