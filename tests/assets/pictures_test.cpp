// Checks the pictures built into the program against the places and colours the game draws with.
#include "assets/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Exact colours the pixels are compared with; one unit off in any channel fails ==.
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kLightGrey{192, 192, 192};
constexpr Colour kYellow{255, 232, 0};
constexpr Colour kRed{239, 0, 0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kDarkGrey{98, 98, 98};
constexpr Colour kPanelGrey{225, 229, 223};
constexpr Colour kPeach{255, 223, 181};

// Symbol cells are 32 x 32, so the 96-pixel sheet holds three columns: plain, mark 1 and mark 2.
constexpr int kCell = 32;
// 384 = 12 x 32: ten symbol rows plus the two repeated ones; the 400-pixel sheet leaves 16 rows,
// one lamp high.
constexpr int kLampTop = 384;
// Lamps are 16 x 16 and lie side by side, kind k starting at x = 16k.
constexpr int kLamp = 16;

// Formats a colour for failure messages only.
std::string show(Colour c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Ranges 0 to 765; used only to say which of two colours is lighter.
int brightness(Colour c) { return c.r + c.g + c.b; }

// Every pixel of the rectangle x0..x1, y0..y1 (inclusive) that is not `colour`, as text; empty when all are.
std::string strays(const Picture& p, int x0, int y0, int x1, int y1, Colour colour) {
    // The text stops growing once past 200 characters so a wholly wrong region stays readable; the
    // check is done before appending, so it may run a little over.
    std::string found;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (p.at(x, y) != colour && found.size() < 200)
                found += " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + show(p.at(x, y));
    return found;
}

// The pixels on the border of a rectangle, inclusive.
std::vector<std::pair<int, int>> ring(int x0, int y0, int x1, int y1) {
    std::vector<std::pair<int, int>> places;
    // Top and bottom rows take the corners; the sides skip y0 and y1 so no corner is listed twice:
    // a 32 x 32 cell gives 2 x 32 + 2 x 30 = 124 places.
    for (int x = x0; x <= x1; ++x) places.insert(places.end(), {{x, y0}, {x, y1}});
    for (int y = y0 + 1; y < y1; ++y) places.insert(places.end(), {{x0, y}, {x1, y}});
    return places;
}

struct PictureCase {
    const char* name;
    // Capture-free lambdas convert to this pointer; they wrap the sprite sheet and icon so all
    // three fit the one type, each call giving a Picture by value.
    Picture (*picture)();
    int width, height;
};

const PictureCase kPictures[] = {
    {"background", backgroundPicture, 152, 166},
    {"sprites", [] { return spriteSheet(); }, 96, 400},
    {"icon", [] { return windowIcon(); }, 32, 32},
};

TEST(PicturesTest, EachHasItsSizeAndFitsSixteenColours) {
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.name);
        const Picture p = c.picture();
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        // One pixel stored per place, so a short or long pixel buffer fails even when width and
        // height are right.
        EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(c.width * c.height));
        EXPECT_LE(p.palette().size(), 16u);
        // A flat placeholder would pass the size checks; real art has a good few colours.
        EXPECT_GE(p.palette().size(), 6u);
    }
}

// ---- Sprite sheet: symbols ----

struct SymbolCase {
    int row;
    const char* picture;
    Colour grounds[3];  // plain, mark 1, mark 2
};

// Row r spans y = 32r to 32r + 31; the two items keep one ground in all three columns.
const SymbolCase kSymbols[] = {
    {0, "spiky green hair", {kWhite, kYellow, kRed}},
    {1, "long dark grey hair, red ornament", {kLightGrey, kYellow, kRed}},
    {2, "cat", {kWhite, kYellow, kRed}},
    {3, "blue hair", {kLightGrey, kYellow, kRed}},
    {4, "slow-down item", {kYellow, kYellow, kYellow}},
    {5, "green armoured monster", {kWhite, kYellow, kRed}},
    {6, "short brown hair", {kLightGrey, kYellow, kRed}},
    {7, "blue hood", {kWhite, kYellow, kRed}},
    {8, "blushing girl", {kLightGrey, kYellow, kRed}},
    {9, "speed-up item", {kRed, kRed, kRed}},
};

TEST(SpriteSheetTest, EveryCellHasItsColumnsGroundAllRoundItsEdge) {
    const Picture& sheet = spriteSheet();
    for (const auto& s : kSymbols)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(std::string(s.picture) + ", column " + std::to_string(column));
            const int left = column * kCell, top = s.row * kCell;
            // Every border pixel must be ground, so no figure touches its cell's edge.
            for (auto [x, y] : ring(left, top, left + kCell - 1, top + kCell - 1))
                ASSERT_EQ(sheet.at(x, y), s.grounds[column]) << "at (" << x << "," << y << ")";
        }
}

TEST(SpriteSheetTest, OnlyTheGroundChangesBetweenColumns) {
    const Picture& sheet = spriteSheet();
    for (const auto& s : kSymbols) {
        SCOPED_TRACE(s.picture);
        int figure = 0;
        for (int y = s.row * kCell; y < (s.row + 1) * kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // The same place in the three columns: a figure pixel must be identical in all
                // three, a ground pixel must be the three grounds.
                const Colour plain = sheet.at(x, y), yellow = sheet.at(x + kCell, y), red = sheet.at(x + 2 * kCell, y);
                const bool unchanged = plain == yellow && plain == red;
                const bool ground = plain == s.grounds[0] && yellow == s.grounds[1] && red == s.grounds[2];
                ASSERT_TRUE(unchanged || ground) << "at (" << x << "," << y << "): " << show(plain) << " "
                                                 << show(yellow) << " " << show(red);
                // Counts pixels that are not the plain ground, that is, the figure.
                if (plain != s.grounds[0]) ++figure;
            }
        // Something is drawn on the ground, in outline: not an empty or flat cell.
        EXPECT_GT(figure, kCell * kCell / 4);
        // 1024 - 4 x 31 = 900 is the cell without its 124-pixel ring, which is all ground; staying
        // strictly below it needs some ground inside too, and above 256 needs a quarter of the
        // cell drawn.
        EXPECT_LT(figure, kCell * kCell - 4 * (kCell - 1));
    }
}

TEST(SpriteSheetTest, ItemsLookTheSameInEveryColumn) {
    const Picture& sheet = spriteSheet();
    for (int row : {4, 9}) {
        SCOPED_TRACE("row " + std::to_string(row));
        for (int y = row * kCell; y < (row + 1) * kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                ASSERT_EQ(sheet.at(x, y), sheet.at(x + kCell, y)) << "at (" << x << "," << y << ")";
                ASSERT_EQ(sheet.at(x, y), sheet.at(x + 2 * kCell, y)) << "at (" << x << "," << y << ")";
            }
    }
}

TEST(SpriteSheetTest, ItemsCarryAWhiteArrowAtTheLowerLeft) {
    const Picture& sheet = spriteSheet();
    for (int row : {4, 9}) {
        SCOPED_TRACE("row " + std::to_string(row));
        int white = 0;
        // The sampled corner is x 0 to 9 (kCell / 3 = 10) over the lower 16 rows, 160 pixels; the
        // items' grounds are yellow and red, so white there is drawn.
        for (int y = row * kCell + kCell / 2; y < (row + 1) * kCell; ++y)
            for (int x = 0; x < kCell / 3; ++x) white += sheet.at(x, y) == kWhite;
        EXPECT_GE(white, 12);
    }
}

TEST(SpriteSheetTest, TheStripRepeatsItsFirstTwoSymbolsAfterTheLast) {
    const Picture& sheet = spriteSheet();
    // Rows 10 and 11 (y 320 to 383) must match rows 0 and 1 across all 96 columns.
    for (int y = 0; y < 2 * kCell; ++y)
        for (int x = 0; x < sheet.width; ++x)
            ASSERT_EQ(sheet.at(x, y + 10 * kCell), sheet.at(x, y)) << "at (" << x << "," << y + 10 * kCell << ")";
}

// ---- Sprite sheet: lamps ----

struct LampCase {
    int kind;
    const char* name;
    Colour face;
};

// Kind doubles as the index into this table and as the lamp's place on the sheet.
const LampCase kLamps[] = {
    {0, "unlit", kGrey},
    {1, "H", kYellow},
    {2, "B", kRed},
};

TEST(LampTest, EachIsARoundLampWithADarkGreyOutlineOnTheSocketsTan) {
    const Picture& sheet = spriteSheet();
    // Socket at (16,140): its fill just inside the brown line is what the lamp's corners stand in for.
    const Colour socketTan = backgroundPicture().at(17, 141);
    for (const auto& lamp : kLamps) {
        SCOPED_TRACE(lamp.name);
        const int left = lamp.kind * kLamp;
        auto at = [&](int x, int y) { return sheet.at(left + x, kLampTop + y); };
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {15, 0}, {0, 15}, {15, 15}})
            EXPECT_EQ(at(x, y), socketTan) << "corner (" << x << "," << y << ")";
        // The outline is sampled at the middle of each side, where a circle touches the square.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 0}, {8, 15}, {0, 7}, {15, 8}})
            EXPECT_EQ(at(x, y), kDarkGrey) << "edge (" << x << "," << y << ")";
        // Round: the corners outside the circle meet the lamp only through its outline.
        for (int y = 0; y < kLamp; ++y)
            for (int x = 0; x < kLamp; ++x) {
                // Every tan pixel's neighbours inside the lamp must be tan or outline, so the face
                // never touches the corners directly.
                if (at(x, y) != socketTan) continue;
                for (auto [dx, dy] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kLamp || ny >= kLamp) continue;
                    EXPECT_TRUE(at(nx, ny) == socketTan || at(nx, ny) == kDarkGrey)
                        << "(" << nx << "," << ny << ") touches the corner without an outline";
                }
            }
    }
}

TEST(LampTest, TheUnlitLampIsGreyWithALighterHighlightAtTheTopLeft) {
    const Picture& sheet = spriteSheet();
    EXPECT_EQ(sheet.at(11, kLampTop + 10), kGrey);
    EXPECT_EQ(sheet.at(8, kLampTop + 12), kGrey);
    EXPECT_EQ(sheet.at(4, kLampTop + 4), kLightGrey);
    EXPECT_EQ(sheet.at(3, kLampTop + 6), kLightGrey);
}

TEST(LampTest, LitLampsHaveADarkerRimAndABlackLetter) {
    const Picture& sheet = spriteSheet();
    // Both letters fill x 5-10, y 4-10 of the lamp; the top row is closed in a B and open in an H.
    struct Letter {
        int kind;
        bool topClosed;
    };
    // kind equals the row of kLamps, so kLamps[kind] is this lamp's face.
    for (auto [kind, topClosed] : {Letter{1, false}, Letter{2, true}}) {
        const LampCase& lamp = kLamps[kind];
        SCOPED_TRACE(lamp.name);
        const int left = kind * kLamp;
        auto at = [&](int x, int y) { return sheet.at(left + x, kLampTop + y); };
        EXPECT_EQ(at(3, 8), lamp.face);
        EXPECT_EQ(at(12, 8), lamp.face);
        EXPECT_EQ(at(8, 12), lamp.face);
        // One pixel in from each side's middle: the rim must be darker than the face, not the
        // outline, and more red than blue.
        for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 1}, {1, 7}, {14, 8}, {8, 14}}) {
            const Colour rim = at(x, y);
            EXPECT_NE(rim, lamp.face) << "rim (" << x << "," << y << ")";
            EXPECT_LT(brightness(rim), brightness(lamp.face)) << "rim (" << x << "," << y << ")";
            EXPECT_NE(rim, kDarkGrey) << "rim (" << x << "," << y << ")";
            EXPECT_GT(rim.r, rim.b) << "the rim is a shade of the face, not grey";
        }
        for (int y = 4; y <= 10; ++y) {
            EXPECT_EQ(at(5, y), kBlack) << "left stroke, y " << y;
            EXPECT_EQ(at(6, y), kBlack) << "left stroke, y " << y;
        }
        // Row 7, x 5 to 9, is the cross stroke shared by H and B.
        for (int x = 5; x <= 9; ++x) EXPECT_EQ(at(x, 7), kBlack) << "middle bar, x " << x;
        EXPECT_EQ(at(10, 5), kBlack);
        EXPECT_EQ(at(10, 9), kBlack);
        // At x 8 the top and bottom rows are black only in B; in H they stay face.
        EXPECT_EQ(at(8, 4) == kBlack, topClosed);
        EXPECT_EQ(at(8, 10) == kBlack, topClosed);
        // Row 5 is face in both: B's top bar is one row thick.
        EXPECT_EQ(at(8, 5), lamp.face);
    }
}

TEST(LampTest, TheRestOfTheLampRowIsWhite) {
    // x 48 to 95 is the sheet to the right of the three lamps (3 x 16 = 48).
    EXPECT_EQ(strays(spriteSheet(), 48, kLampTop, 95, kLampTop + kLamp - 1, kWhite), "");
}

// ---- Background ----

struct PanelCase {
    const char* name;
    int x0, y0, x1, y1;  // the panel, inclusive
    Colour colour;
    bool outlined;  // a one-pixel line round the bevel
};

// The three buttons sit 40 pixels apart, each 31 x 17 inside.
const PanelCase kPanels[] = {
    {"left counter", 6, 16, 58, 31, kPanelGrey, false},
    {"right counter", 69, 16, 121, 31, kPanelGrey, false},
    {"first button", 16, 112, 46, 128, kPeach, true},
    {"second button", 56, 112, 86, 128, kPeach, true},
    {"third button", 96, 112, 126, 128, kPeach, true},
};

TEST(BackgroundTest, PanelsAreExactlyTheirColourInsideARaisedBevel) {
    const Picture& bg = backgroundPicture();
    // The bevel's colours come from the first panel's top-left and bottom-right diagonals, and
    // every panel must use the same two.
    const Colour lit = bg.at(kPanels[0].x0 - 1, kPanels[0].y0 - 1);
    const Colour shaded = bg.at(kPanels[0].x1 + 1, kPanels[0].y1 + 1);
    EXPECT_GT(brightness(lit), brightness(shaded));
    std::vector<Colour> outlines;
    for (const auto& p : kPanels) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(strays(bg, p.x0, p.y0, p.x1, p.y1, p.colour), "");
        // The bevel: light along the top and left, darker along the bottom and right.
        EXPECT_EQ(strays(bg, p.x0 - 1, p.y0 - 1, p.x1, p.y0 - 1, lit), "");
        EXPECT_EQ(strays(bg, p.x0 - 1, p.y0, p.x0 - 1, p.y1, lit), "");
        EXPECT_EQ(strays(bg, p.x0, p.y1 + 1, p.x1 + 1, p.y1 + 1, shaded), "");
        EXPECT_EQ(strays(bg, p.x1 + 1, p.y0, p.x1 + 1, p.y1, shaded), "");
        if (p.outlined) {
            // The outline lies two pixels out, outside the bevel, and is sampled at its corner.
            const Colour line = bg.at(p.x0 - 2, p.y0 - 2);
            EXPECT_LT(brightness(line), brightness(shaded));
            for (auto [x, y] : ring(p.x0 - 2, p.y0 - 2, p.x1 + 2, p.y1 + 2))
                ASSERT_EQ(bg.at(x, y), line) << "outline at (" << x << "," << y << ")";
            outlines.push_back(line);
        }
    }
    // All three buttons must share one outline colour.
    for (Colour line : outlines) EXPECT_EQ(line, outlines.front());
}

TEST(BackgroundTest, TheStartBoxIsATanSquareInADarkRedLine) {
    const Picture& bg = backgroundPicture();
    const Colour line = bg.at(127, 7);
    // r above twice g + b: plainly red, with little green or blue.
    EXPECT_GT(line.r, 2 * (line.g + line.b)) << show(line);
    EXPECT_LT(line.r, kRed.r) << "dark red, not the marker's red";
    for (auto [x, y] : ring(127, 7, 145, 25)) ASSERT_EQ(bg.at(x, y), line) << "at (" << x << "," << y << ")";
    // The inside, x and y 128 to 144, is one colour, 17 x 17 pixels.
    EXPECT_EQ(strays(bg, 128, 8, 144, 24, bg.at(128, 8)), "");
    EXPECT_EQ(bg.at(128, 8), backgroundPicture().at(17, 141)) << "the same tan as the lamp sockets";
}

TEST(BackgroundTest, TheStartMarkerIsARedTrianglePointingDownAtTheBox) {
    const Picture& bg = backgroundPicture();
    const Colour outline = bg.at(127, 7);
    // Full width at the top, narrowing to the tip above the box's middle column, x 136.
    EXPECT_EQ(strays(bg, 131, 2, 141, 2, outline), "");
    EXPECT_EQ(bg.at(136, 3), kRed);
    EXPECT_EQ(bg.at(136, 5), kRed);
    EXPECT_EQ(bg.at(136, 6), outline);
    for (int y = 3; y <= 6; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        int redLeft = 0, redRight = 0;
        for (int x = 131; x < 136; ++x) redLeft += bg.at(x, y) == kRed;
        for (int x = 137; x <= 141; ++x) redRight += bg.at(x, y) == kRed;
        EXPECT_EQ(redLeft, redRight) << "symmetric about x 136";
        // Red pixels each side of x 136 fall 3, 2, 1, 0 over rows 3 to 6.
        EXPECT_EQ(redLeft, 6 - y) << "narrowing downwards";
    }
}

TEST(BackgroundTest, ThePictureUnderTheReelsIsABlackLineDrawingOnTan) {
    const Picture& bg = backgroundPicture();
    const Colour tan = bg.at(17, 141);
    int black = 0, other = 0;
    // The area is 113 x 65 = 7345 pixels; black must be more than 300 and under a quarter, 1836.
    for (int y = 40; y <= 104; ++y)
        for (int x = 16; x <= 128; ++x) {
            const Colour c = bg.at(x, y);
            black += c == kBlack;
            other += c != kBlack && c != tan;
        }
    EXPECT_EQ(other, 0);
    EXPECT_GT(black, 300);
    EXPECT_LT(black, 113 * 65 / 4);
    // The frame: a tan line outside, a bevel dark on the top and left and light on the right and bottom.
    EXPECT_EQ(bg.at(12, 70), tan);
    EXPECT_EQ(bg.at(70, 36), tan);
    EXPECT_EQ(bg.at(132, 70), tan);
    EXPECT_EQ(bg.at(70, 107), tan);
    EXPECT_LT(brightness(bg.at(14, 70)), brightness(tan));
    EXPECT_LT(brightness(bg.at(70, 38)), brightness(tan));
    EXPECT_GT(brightness(bg.at(130, 70)), brightness(tan));
    EXPECT_GT(brightness(bg.at(70, 106)), brightness(tan));
}

TEST(BackgroundTest, CaptionsAndSideLetteringAreWhite) {
    const Picture& bg = backgroundPicture();
    struct Region {
        const char* name;
        int x0, y0, x1, y1, minimum;
    };
    for (const auto& r : {Region{"RECORD", 8, 3, 57, 12, 150}, Region{"SCORE", 73, 3, 114, 12, 120},
                          Region{"A and Q", 134, 40, 143, 103, 120}}) {
        SCOPED_TRACE(r.name);
        int white = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) white += bg.at(x, y) == kWhite;
        EXPECT_GE(white, r.minimum);
    }
    // Nothing else on the board is white: the captions stand out from the cork.
    int strayWhite = 0;
    for (int y = 0; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) {
            // The caption rectangles are the ones counted above; anything white outside them and
            // the lower-right corner fails.
            const bool caption = (y >= 3 && y <= 12 && ((x >= 8 && x <= 57) || (x >= 73 && x <= 114))) ||
                                 (x >= 134 && x <= 143 && y >= 40 && y <= 103);
            // x 130 and up, y 128 and up is left out of this check and the blue count below.
            const bool knob = x >= 130 && y >= 128;
            strayWhite += !caption && !knob && bg.at(x, y) == kWhite;
        }
    EXPECT_EQ(strayWhite, 0);
}

TEST(BackgroundTest, LampSocketsAreTanSquaresInABrownLine) {
    const Picture& bg = backgroundPicture();
    // (14, 110) is two pixels up and left of the first button, on its outline ring.
    const Colour line = bg.at(14, 110);  // the buttons' brown outline
    const Colour tan = bg.at(17, 141);
    // Sockets step 18 pixels, with a wider gap between 52 and 80.
    for (int left : {16, 34, 52, 80, 98, 116}) {
        SCOPED_TRACE("socket at x " + std::to_string(left));
        for (auto [x, y] : ring(left, 140, left + 15, 155)) ASSERT_EQ(bg.at(x, y), line) << "at (" << x << "," << y << ")";
        EXPECT_EQ(bg.at(left + 1, 141), tan);
        EXPECT_EQ(bg.at(left + 14, 154), tan);
        EXPECT_GT(brightness(bg.at(left + 8, 148)), brightness(tan)) << "a lighter inner face";
        // Every socket must match the first, at x 16, pixel for pixel.
        for (int y = 140; y <= 155; ++y)
            for (int x = left; x < left + 16; ++x)
                ASSERT_EQ(bg.at(x, y), bg.at(x - left + 16, y)) << "sockets are alike, at (" << x << "," << y << ")";
    }
}

TEST(BackgroundTest, TheCorkIsSpeckledSalmonTanAndBrown) {
    const Picture& bg = backgroundPicture();
    // A strip of bare cork between the button boxes and the sockets.
    std::vector<Colour> seen;
    // y 132 to 138, x 0 to 127: bare cork between the buttons and the sockets, which must show at
    // least four colours.
    for (int y = 132; y <= 138; ++y)
        for (int x = 0; x < 128; ++x) {
            const Colour c = bg.at(x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    EXPECT_GE(seen.size(), 4u) << "several shades, not a flat fill";
    // Only adds a hint to the failure message when the red count is short.
    const bool hasRed = std::find(seen.begin(), seen.end(), kRed) != seen.end();
    int reds = 0, blues = 0;
    for (int y = 0; y < bg.height; ++y)
        for (int x = 0; x < bg.width; ++x) {
            const Colour c = bg.at(x, y);
            reds += c == kRed;
            // Blue specks: blue above 150 and red under 100, counted outside the lower-right
            // corner.
            blues += c.b > 150 && c.r < 100 && !(x >= 130 && y >= 128);
        }
    EXPECT_GT(reds, 20) << (hasRed ? "" : "no red speck in the sample strip");
    EXPECT_GT(blues, 10);
}

// ---- Icon ----

TEST(IconTest, ShowsThreeReelsAboveTwoRedButtonsAndAGreenOne) {
    const Picture& icon = windowIcon();
    int white = 0;
    // The upper half, 512 pixels, must hold at least 60 white ones.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) white += icon.at(x, y) == kWhite;
    EXPECT_GE(white, 60) << "white reels in the upper half";
    // Each button is sampled across a third of the lower part of the icon.
    auto count = [&](int third, auto&& wanted) {
        int n = 0;
        for (int y = 20; y < 30; ++y)
            for (int x = 2 + third * 10; x < 12 + third * 10; ++x) n += wanted(icon.at(x, y));
        return n;
    };
    auto red = [](Colour c) { return c.r > 120 && c.g < 60 && c.b < 60; };
    auto green = [](Colour c) { return c.g > 90 && c.r < 80 && c.b < 80; };
    EXPECT_GE(count(0, red), 15);
    EXPECT_GE(count(1, red), 15);
    EXPECT_GE(count(2, green), 15);
    // The green button's sample must hold no red at all.
    EXPECT_EQ(count(2, red), 0);
}

}  // namespace
