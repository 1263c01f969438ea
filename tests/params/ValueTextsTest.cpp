/*
 * Tests ParameterMap::valueText, which turns a display style and a value into the text a control
 * shows. Styles are given as plain ints cast to DisplayStyle, so the cases can include numbers
 * outside the listed styles, such as -1 and 32, which give no text. An empty string marks a value
 * without a text. For list styles the texts run from 0 up to the first empty one, and ListLengths
 * counts them that way. Further tests check the arithmetic at int's extremes and that oscillator
 * shape texts reuse the wave texts.
 */
#include "params/ParameterMap.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ParameterMap::valueText;

struct TextCase {
    int style;
    int value;
    const char* text;
};

TEST(ValueTexts, ByStyle)
{
    // Shifted styles subtract a fixed amount: 21 subtracts 127 (254 gives 127), 22 subtracts 50
    // and 23 subtracts 64. Style 25 shows S as 127 − value and P as the value, so 200 gives S:
    // -73. Style 16 names 12 and 24 in octaves and other values in semitones. Style 4 prints -1 as
    // a number but gives nothing at 4.
    const TextCase cases[] = {
        // plain numbers and shifted numbers
        {0, 0, "0"},
        {0, 255, "255"},
        {0, -5, "-5"},
        {21, 0, "-127"},
        {21, 127, "0"},
        {21, 254, "127"},
        {22, 50, "0"},
        {22, 0, "-50"},
        {23, 64, "0"},
        {23, 127, "63"},
        {6, 30, "30 bpm"},
        {6, 250, "250 bpm"},
        {25, 0, "S: 127 P: 0"},
        {25, 127, "S: 0 P: 127"},
        {25, 200, "S: -73 P: 200"},
        // ranges with their own rule
        {4, 3, "3"},
        {4, 4, ""},
        {4, -1, "-1"},
        {3, 0, "1 Octave"},
        {3, 2, "3 Octaves"},
        {3, 3, ""},
        {12, 0, "ON"},
        {12, 1, "OFF"},
        {12, 2, ""},
        {20, 1, "All Voices"},
        {20, 2, ""},
        {26, 2, " F1 + F2"},
        {26, 3, "Osc Split"},
        {26, 4, ""},
        {27, 0, "Long"},
        {27, 1, "Short"},
        {30, 2, "PingPong"},
        {31, 0, "16 x 16"},
        {31, 1, "32 x 8"},
        {31, 2, ""},
        // note names
        {13, 0, "C0"},
        {13, 12, "C1"},
        {13, 60, "C5"},
        {13, 61, "C#5"},
        {13, 100, "E8"},
        {13, 120, "C10"},
        {13, 121, "C#10"},
        {13, -1, ""},
        // pitch-bend range
        {16, 0, "OFF"},
        {16, 1, "1 Semitones"},
        {16, 11, "11 Semitones"},
        {16, 12, "1 Octave"},
        {16, 13, "13 Semitones"},
        {16, 24, "2 Octaves"},
        {16, 25, ""},
        {16, -1, ""},
        // lists
        {14, 0, "Off"},
        {14, 2, "Super Saw"},
        {14, 26, "Super Shrll"},
        {14, 32, "Violet Noise"},
        {14, 33, ""},
        {15, 0, "Tines"},
        {15, 11, "Meh"},
        {15, 12, ""},
        {9, 3, "FixTime A"},
        {8, 8, "Dotted 1/4."},
        {8, 11, "Whole"},
        {8, 12, ""},
        {11, 1, "Rev. Sawtooth"},
        {11, 8, ""},
        {10, 5, "3 Qrtr "},
        {10, 15, "32nd Trip"},
        {10, 16, ""},
        {19, 3, "Paraphonic"},
        {2, 2, "Up + Down"},
        {2, 5, ""},
        {5, 0, "Half Note"},
        {5, 10, "1/32"},
        {5, 11, ""},
        {24, 1, "Ext Audio"},
        {24, 6, ""},
        {28, 2, "Play Once"},
        {28, 3, ""},
        {29, 6, "CV 4"},
        {29, 7, ""},
        {29, -1, ""},
        // destinations and sources
        {7, 0, "Off"},
        {7, 30, "Osc All Slop"},
        {7, 31, "Air"},
        {7, 96, "All Env Release"},
        {7, 105, "Mod 9 Amount"},
        {7, 106, "Mod 10 Amount"},
        {7, 116, "Ext CV Out 4"},
        {7, 117, "Seq 1 Ch Out 1"},
        {7, 148, "Seq 2 Ch Out 16"},
        {7, 149, "Sequencer Note"},
        {7, 150, ""},
        {7, -1, ""},
        {17, 0, "Off"},
        {17, 21, "CC#2 Breath"},
        {17, 31, "Peak hold"},
        {17, 35, "CV Input 4"},
        {17, 36, "Seq Track 1"},
        {17, 51, "Seq Track 16"},
        {17, 52, ""},
        // styles without texts
        {1, 0, ""},
        {18, 5, ""},
        {32, 0, ""},
        {-1, 0, ""},
    };
    // On a failure, the message names the style and value, so one bad row among many can be found.
    for (const TextCase& c : cases)
        EXPECT_EQ(valueText(ParameterMap::DisplayStyle(c.style), c.value), QString::fromLatin1(c.text))
            << "style " << c.style << " value " << c.value;
}

TEST(ValueTexts, ExtremeValuesDoNotOverflow)
{
    // INT_MIN − 127 is -2147483775, below int's range. The expected text is the exact result, so
    // the shift must be done in a wider type. The same holds for 127 − INT_MIN in the S part.
    EXPECT_EQ(valueText(ParameterMap::StyleMinus127, std::numeric_limits<int>::min()), QStringLiteral("-2147483775"));
    EXPECT_EQ(valueText(ParameterMap::StyleSerialParallel, std::numeric_limits<int>::min()),
              QStringLiteral("S: 2147483775 P: -2147483648"));
    // At INT_MAX the key style need only give some text, whatever the octave comes to.
    EXPECT_EQ(valueText(ParameterMap::StyleKey, std::numeric_limits<int>::max()).isEmpty(), false);
}

TEST(ValueTexts, ListLengths)
{
    // The number of values with a text, counted from 0 up to the first empty text.
    struct Length {
        int style;
        int count;
    };
    // The counts agree with the ByStyle rows. For example, style 14 has text up to 32 and none at
    // 33, so its count is 33.
    const Length lengths[] = {{2, 5},  {3, 3},  {4, 4},  {5, 11}, {8, 12}, {9, 4},
                              {10, 16}, {11, 8}, {12, 2}, {14, 33}, {15, 12}, {16, 25},
                              {19, 4}, {20, 2}, {24, 6}, {26, 4}, {27, 2}, {28, 3},
                              {29, 7}, {30, 4}, {31, 2}, {7, 150}, {17, 52}};
    for (const Length& l : lengths) {
        int n = 0;
        // Counting stops at the first empty text. A list with an empty text inside it would
        // therefore count short.
        while (!valueText(ParameterMap::DisplayStyle(l.style), n).isEmpty())
            ++n;
        EXPECT_EQ(n, l.count) << "style " << l.style;
    }
}

TEST(ValueTexts, OscillatorShapesRepeatTheWaves)
{
    // Shapes 6-17 repeat waves 0-11, and shapes 18-29 all start with "Super".
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(ParameterMap::oscShapeText(6 + i), ParameterMap::oscWaveText(i));
        EXPECT_TRUE(ParameterMap::oscShapeText(18 + i).startsWith(QStringLiteral("Super")));
    }
}

} // namespace
