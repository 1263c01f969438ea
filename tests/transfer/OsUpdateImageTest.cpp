/*
 * Tests OsUpdateImage's three rules: how an image splits into pieces at SysEx boundaries, when a
 * whole image counts as SysEx, and when a message is too long for the MIDI service. The split test
 * walks pieceEnd the same way the sender does. It then checks that the pieces rejoin into the
 * image and that longestPiece agrees with the longest piece found.
 */
#include "transfer/OsUpdateImage.h"

#include "TestMidi.h"

#include <gtest/gtest.h>

namespace {

// The pieces of an image, walked as the sender walks them.
QList<QByteArray> piecesOf(const QByteArray& image)
{
    QList<QByteArray> pieces;
    // Each piece starts where the previous one ended, so the pieces cover the image with no gap or
    // overlap.
    for (qsizetype from = 0; from < image.size();) {
        const qsizetype end = OsUpdateImage::pieceEnd(image, from);
        pieces.push_back(image.mid(from, end - from));
        from = end;
    }
    return pieces;
}

struct SplitCase {
    const char* name;
    const char* image;
    std::vector<const char*> pieces;
};

TEST(OsUpdateImage, SplitsAtMessageBoundariesAndKeepsEveryByte)
{
    // A stray F0 closes the open message, so "F0 01 F0 02 F7" splits after 01. Bytes outside any
    // message form their own piece.
    const std::vector<SplitCase> cases = {
        {"one message", "F0 01 02 F7", {"F0 01 02 F7"}},
        {"three messages", "F0 01 F7 F0 02 03 F7 F0 04 F7", {"F0 01 F7", "F0 02 03 F7", "F0 04 F7"}},
        {"bytes between messages", "F0 01 F7 11 22 F0 02 F7", {"F0 01 F7", "11 22", "F0 02 F7"}},
        {"not SysEx at all", "01 02 03", {"01 02 03"}},
        {"no F7 at the end", "F0 01 F7 F0 02 03", {"F0 01 F7", "F0 02 03"}},
        {"F0 inside an open message starts the next", "F0 01 F0 02 F7", {"F0 01", "F0 02 F7"}},
        {"empty", "", {}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray image = bytesFromHex(c.image);
        const QList<QByteArray> pieces = piecesOf(image);
        ASSERT_EQ(pieces.size(), qsizetype(c.pieces.size()));
        QByteArray joined;
        qsizetype longest = 0;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(hex(pieces[i]), hex(bytesFromHex(c.pieces[size_t(i)])));
            joined += pieces[i];
            longest = std::max(longest, pieces[i].size());
        }
        EXPECT_EQ(joined, image) << "the image leaves unchanged";
        // In "three messages", the longest piece is "F0 02 03 F7", so longestPiece must return 4.
        EXPECT_EQ(OsUpdateImage::longestPiece(image), longest);
    }
}

TEST(OsUpdateImage, LooksLikeSysexOnlyFromF0ToF7)
{
    EXPECT_TRUE(OsUpdateImage::looksLikeSysex(bytesFromHex("F0 01 F7")));
    EXPECT_TRUE(OsUpdateImage::looksLikeSysex(bytesFromHex("F0 F7")));
    EXPECT_FALSE(OsUpdateImage::looksLikeSysex(bytesFromHex("F0")));
    EXPECT_FALSE(OsUpdateImage::looksLikeSysex(bytesFromHex("00 F0 01 F7")));
    EXPECT_FALSE(OsUpdateImage::looksLikeSysex(bytesFromHex("F0 01 F7 00")));
    EXPECT_FALSE(OsUpdateImage::looksLikeSysex({}));
}

TEST(OsUpdateImage, RefusesOnlyAMessageLongerThanTheServiceCarries)
{
    // An empty refusal means the send may go ahead. A size equal to the limit passes, and a limit
    // of 0 accepts any size.
    EXPECT_TRUE(OsUpdateImage::refusal(16379, 16379, "JACK").isEmpty());
    EXPECT_TRUE(OsUpdateImage::refusal(16380, 0, "ALSA").isEmpty()) << "no limit";
    const QString why = OsUpdateImage::refusal(16380, 16379, "JACK");
    // Sizes appear with thousands separators.
    EXPECT_TRUE(why.contains("16,380")) << why.toStdString();
    EXPECT_TRUE(why.contains("JACK"));
    EXPECT_TRUE(why.contains("16,379"));
    EXPECT_TRUE(why.contains("Nothing was sent"));
}

} // namespace
