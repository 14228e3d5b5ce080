/*
 * Checks drawn money, from one picture through labelled notes and coins to whole tills, by
 * creating display objects from property bags on a test stage and reading their geometry, text and
 * parents back. Much of the checking is done by tables of cases run through a loop, with the case
 * streamed into the failure message. The same quantities link the tables: the bill width picks a
 * picture size, a coin's width is a share of it, and a till's slots are built from it plus the
 * walls. Where several contact sheets follow one another, the stage is resized before a sheet is
 * made and emptied before the next one.
 */
#include "core/display/icons/CurrencyOverlapIcon.h"
#include "core/images/money/CurrencyLabelled.h"
#include "core/images/money/EmptyCashDrawer.h"
#include "core/images/money/MoneyCashDrawer.h"
#include "platform/codec/SvgAsset.h"
#include "platform/display/Bitmap.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/Logs.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using Money = StageTest;

TEST_F(Money, ThePictureSuitsTheWidthOnTheScreenAndKeepsItsOwnSize)
{
    const struct {
        unsigned value;
        double billWidth;
        // The scale takes part in choosing the picture but not in the expected width, which stays
        // in the object's own units. A width of 150 at scale 2 counts as 300 and picks Medium,
        // where scale 1 picks MedSmall, and the width reads 150 in both.
        double scale;
        // A coin moves to a bigger picture at a larger bill width than a note does: value 200 is
        // still Large at 1499.99, while the 500 note already reaches Max at 750.
        ImageSize size;
        double width;
    } cases[] = {{500, 55, 1, ImageSize::Tiny, 55},
                 {500, 150, 1, ImageSize::MedSmall, 150},
                 {500, 150, 2, ImageSize::Medium, 150},
                 {500, 375, 1, ImageSize::Large, 375},
                 {25, 80, 1, ImageSize::Tiny, 32},
                 {25, 200, 1, ImageSize::Small, 80},
                 {25, 1500, 1, ImageSize::Max, 597},
                 // Each band's edge: the first three are inclusive, the other two exclusive.
                 {500, 115, 1, ImageSize::Small, 115},
                 {500, 200, 1, ImageSize::MedSmall, 200},
                 {500, 374.99, 1, ImageSize::Medium, 374.99},
                 {500, 749.99, 1, ImageSize::Large, 749.99},
                 {500, 750, 1, ImageSize::Max, 750},
                 {1, 138.74, 1, ImageSize::Tiny, 138.74 * 40 / 125},
                 {1, 138.75, 1, ImageSize::Smaller, 138.75 * 60 / 188},
                 {200, 1499.99, 1, ImageSize::Large, 1499.99 * 587 / 1250}};
    const auto root = add<Sprite>();
    for (const auto& [value, billWidth, scale, size, width] : cases) {
        const auto currency = DisplayObject1::create<Currency>(
            root, {{"valueInCents", value}, {"billWidth", billWidth}, {"scaleX", scale}});
        EXPECT_EQ(currency->imageSize(), size) << value << " at " << billWidth;
        EXPECT_NEAR(currency->currencyImage()->width(), width, 1e-9) << value << " at " << billWidth;
        EXPECT_NEAR(currency->actualWidth(), width, 1e-9) << value << " at " << billWidth;
    }
    // With useEffectiveScaleFactor off, 150 at scale 2 picks MedSmall, just as it does at scale 1.
    // The height follows the proportions of that picture: 150 * 80 / 175 is about 68.57.
    const auto unscaled = DisplayObject1::create<Currency>(
        root, {{"valueInCents", 500}, {"billWidth", 150}, {"scaleX", 2}, {"useEffectiveScaleFactor", false}});
    EXPECT_EQ(unscaled->imageSize(), ImageSize::MedSmall);
    EXPECT_NEAR(unscaled->actualHeight(), 150.0 * 80 / 175, 1e-9);
    // No coin or note is worth 3, and the object then reports 200 rather than keeping the number
    // it was given.
    EXPECT_EQ(DisplayObject1::create<Currency>(root, {{"valueInCents", 3}})->valueInCents(), 200U);
}

TEST_F(Money, TheLabelFollowsStyleAndLanguageAndSurvivesCloning)
{
    const auto note = DisplayObject1::create<CurrencyLabelled>(stage(), {{"valueInCents", 10000}, {"rotation", 90}});
    EXPECT_EQ(note->currencyLabelText(), "$100");
    // No bill width is given, and 40.5 is the plate width that the plate table below expects for a
    // note 150 wide.
    EXPECT_DOUBLE_EQ(note->textBackground()->drawWidth(), 40.5);

    // Style and language change while the label is off the display list, so this proves that they
    // are kept and applied once the label is shown again. Hiding detaches the plate from its
    // parent; the plate object itself remains and can still be asked for.
    note->setShowCurrencyLabel(false);
    note->setCurrencyLabelType(CurrencyLabelType::Cents);
    note->setLanguageQuickSet(LanguageQuickSet::F);
    EXPECT_FALSE(note->textBackground()->parent());
    note->setShowCurrencyLabel(true);

    // The clone has to carry the changed style, language and rotation, not the values that the
    // note was created with. In French cents a thin space splits the thousands and another stands
    // before the sign. Both objects must report equal bitmap data.
    const auto copy = note->clone<CurrencyLabelled>(stage());
    EXPECT_EQ(copy->currencyLabelText(), "10\u2009000\u2009¢");
    EXPECT_EQ(copy->rotation(), 90);
    EXPECT_EQ(copy->currencyImage()->bitmapData(), note->currencyImage()->bitmapData());
}

// Plate sizes are shares of the picture's width. A note's plate is 0.27 by 0.155 of the bill
// width, so 150 gives 40.5 by 23.25 and 200 gives 54 by 31. Coin plates start from the coin's own
// width: for 200 at 150 that is 150 * 88 / 188, about 70.21, and 0.52 of it is about 36.51 on both
// sides. In the row for 50 the width is rounded up from about 35.90 to 36 while the height is not.
TEST_F(Money, EachPlateHasItsValuesColourSizeAndPlaceAndOnlyNotesAreFramed)
{
    const struct {
        unsigned value;
        double billWidth;
        Point plate;
        Colour colour;
        // The centre is a fraction of the picture's width and height. Coins have it in the middle,
        // notes towards the lower left, and the 10000 note a little further right than the other
        // two notes in the table.
        Point centre;
    } cases[] = {{500, 150, {40.5, 23.25}, 0xAFDEF2, {0.18, 0.66}},
                 {1, 100, {20, 19.2}, 0xFFDDCE, {0.5, 0.5}},
                 {200, 150, {0.52 * 150 * 88 / 188, 0.52 * 150 * 88 / 188}, 0xFFF4CE, {0.5, 0.5}},
                 {50, 150, {std::ceil(0.6 * 150 * 75 / 188), 0.6 * 150 * 75 / 188}, 0xE7E7E7, {0.5, 0.5}},
                 {2000, 200, {54, 31}, 0xB3C5AD, {0.18, 0.66}},
                 {10000, 200, {54, 31}, 0xCEBCA6, {0.21, 0.66}}};
    for (const auto& [value, billWidth, size, colour, centre] : cases) {
        // Both rotations expect the same numbers, because the plate is measured in the space of
        // the currency object. Turning the money must not move or resize the plate on its picture.
        for (const double rotation : {0, 90}) {
            const auto currency = DisplayObject1::create<CurrencyLabelled>(
                stage(), {{"valueInCents", value}, {"billWidth", billWidth}, {"rotation", rotation}});
            const Rectangle1& plate = *currency->textBackground();
            EXPECT_NEAR(plate.drawWidth(), size.x, 1e-9) << value;
            EXPECT_NEAR(plate.drawHeight(), size.y, 1e-9) << value;
            EXPECT_EQ(plate.fillColour(), colour) << value;
            EXPECT_EQ(plate.outlineColour(), colour) << value;
            // Its extent with the label is centred 2 right of and 2 below the table's point on the picture.
            EXPECT_NEAR(plate.x() + plate.width() / 2, currency->actualWidth() * centre.x + 2, 1e-9) << value;
            EXPECT_NEAR(plate.y() + plate.height() / 2, currency->actualHeight() * centre.y + 2, 1e-9) << value;
            EXPECT_EQ(currency->rotation(), rotation) << value;

            // Being framed means that the border is a child of the currency object. For a coin the
            // rectangle can still be asked for, but it must not have that parent.
            const bool framed = currency->hairlineBorderRectangle()->parent() == currency;
            EXPECT_EQ(framed, Denominations::isNote(value)) << value;
            if (framed) {
                // Index 0 puts the border behind the other children, so it shows as an edge around
                // the picture instead of covering it. It is 2 larger than the picture in each
                // direction.
                EXPECT_EQ(currency->getChildIndex(currency->hairlineBorderRectangle()), 0);
                EXPECT_NEAR(currency->hairlineBorderRectangle()->drawWidth(), currency->actualWidth() + 2, 1e-9);
                EXPECT_NEAR(currency->hairlineBorderRectangle()->drawHeight(), currency->actualHeight() + 2, 1e-9);
            }
        }
    }
}

TEST_F(Money, AWordThatNamesNoStyleOrLanguageChangesNothing)
{
    const auto note = DisplayObject1::create<CurrencyLabelled>(
        stage(), {{"valueInCents", 500}, {"currencyLabelType", "cents"}, {"languageQuickSet", "F"}});
    // The log starts after the note is created, so it holds just what setProps writes. That makes
    // the exact count of one line below meaningful.
    TraceLog log;
    // The two bad words are handled differently: the unknown style is dropped silently, while the
    // unknown language leaves one warning. Both properties keep their earlier values, so the text
    // is still in French cents.
    note->setProps({{"currencyLabelType", "pennies"}, {"languageQuickSet", "X"}}, false);
    EXPECT_EQ(note->currencyLabelType(), CurrencyLabelType::Cents);
    EXPECT_EQ(note->languageQuickSet(), LanguageQuickSet::F);
    EXPECT_EQ(note->currencyLabelText(), "500\u2009¢");
    // This is an ASSERT because the next statement indexes the first line, which would be out of
    // range if nothing had been logged.
    ASSERT_EQ(log.lines.size(), 1U) << "only the language is worth a warning";
    EXPECT_THAT(log.lines[0], testing::StartsWith("Warning bad language value:X ignored line:"));
}

TEST_F(Money, EveryLabelReadsInEachStyleAndBothLanguagesAtEitherEndOfTheSizes)
{
    // The gap is a thin space, not an ordinary one, so comparing with a typed space fails. English
    // uses it just to split thousands, as in the cents form of 1000; French also puts it before
    // the sign.
    const std::string gap = "\u2009";
    const struct {
        unsigned value;
        // Amounts under a dollar show two decimals in the dollar style, with a point in English
        // and a comma in French. From 100 up the dollar style has no decimals. The mixed style
        // reads as cents below 100 and as dollars from there on.
        std::array<std::string, 6> texts; // English mixed, dollars, cents, then French.
    } cases[] = {
        {1, {"1¢", "$0.01", "1¢", "1" + gap + "¢", "0,01" + gap + "$", "1" + gap + "¢"}},
        {5, {"5¢", "$0.05", "5¢", "5" + gap + "¢", "0,05" + gap + "$", "5" + gap + "¢"}},
        {10, {"10¢", "$0.10", "10¢", "10" + gap + "¢", "0,10" + gap + "$", "10" + gap + "¢"}},
        {25, {"25¢", "$0.25", "25¢", "25" + gap + "¢", "0,25" + gap + "$", "25" + gap + "¢"}},
        {50, {"50¢", "$0.50", "50¢", "50" + gap + "¢", "0,50" + gap + "$", "50" + gap + "¢"}},
        {100, {"$1", "$1", "100¢", "1" + gap + "$", "1" + gap + "$", "100" + gap + "¢"}},
        {200, {"$2", "$2", "200¢", "2" + gap + "$", "2" + gap + "$", "200" + gap + "¢"}},
        {500, {"$5", "$5", "500¢", "5" + gap + "$", "5" + gap + "$", "500" + gap + "¢"}},
        {1000, {"$10", "$10", "1" + gap + "000¢", "10" + gap + "$", "10" + gap + "$", "1" + gap + "000" + gap + "¢"}},
        {2000, {"$20", "$20", "2" + gap + "000¢", "20" + gap + "$", "20" + gap + "$", "2" + gap + "000" + gap + "¢"}},
        {5000, {"$50", "$50", "5" + gap + "000¢", "50" + gap + "$", "50" + gap + "$", "5" + gap + "000" + gap + "¢"}},
        {10000,
         {"$100", "$100", "10" + gap + "000¢", "100" + gap + "$", "100" + gap + "$", "10" + gap + "000" + gap + "¢"}},
    };
    // The order must match the six texts of a case, because one index reads both arrays. Entry 4,
    // for example, is French dollars, and texts[4] for value 25 is the comma form.
    const std::array<std::pair<LanguageQuickSet, CurrencyLabelType>, 6> looks = {{
        {LanguageQuickSet::C, CurrencyLabelType::Mixed},
        {LanguageQuickSet::C, CurrencyLabelType::Dollars},
        {LanguageQuickSet::C, CurrencyLabelType::Cents},
        {LanguageQuickSet::F, CurrencyLabelType::Mixed},
        {LanguageQuickSet::F, CurrencyLabelType::Dollars},
        {LanguageQuickSet::F, CurrencyLabelType::Cents},
    }};
    // The smallest bill width the tool draws, and about the largest on an ordinary screen; one row per look.
    for (const auto& [billWidth, cellWidth, cellHeight] : {std::tuple{60, 72, 60}, std::tuple{400, 420, 230}}) {
        // Twelve cells across hold the twelve values, which is what gives each look its own row:
        // 12 * 72 = 864 for the small sheet and 12 * 420 = 5040 for the large one.
        resize(12 * cellWidth, cellHeight);
        ContactSheet sheet(*this, "money-labels-" + std::to_string(billWidth), cellWidth, cellHeight);
        for (std::size_t look = 0; look < looks.size(); ++look) {
            for (const auto& [value, texts] : cases) {
                const auto currency = sheet.add<CurrencyLabelled>({{"valueInCents", value},
                                                                   {"billWidth", billWidth},
                                                                   {"languageQuickSet", looks[look].first},
                                                                   {"currencyLabelType", looks[look].second}});
                EXPECT_EQ(currency->currencyLabelText(), texts[look]) << value << " at " << billWidth;
                // Above the smallest font the label keeps to the money; at the smallest, legibility comes first.
                const Rectangle plate = currency->textBackground()->getBounds(currency.get());
                // The bounds are tested just while the font is above its minimum. Once the text
                // has shrunk to that minimum the plate may stick out of the picture, so testing it
                // then would reject an allowed result.
                if (currency->currencyLabel()->getTextFormat(0)->size() >
                    currency->currencyLabel()->minimumFontSize()) {
                    EXPECT_GE(plate.x, 0) << value;
                    EXPECT_LE(plate.right(), currency->actualWidth() + 1e-9) << value << " at " << billWidth;
                    // The plate may reach 2 below the picture, while its left and right edges have
                    // to stay within it.
                    EXPECT_LE(plate.bottom(), currency->actualHeight() + 2 + 1e-9) << value << " at " << billWidth;
                }
            }
        }
        sheet.finish();
        // Clearing the stage keeps the labels of the first bill width out of the second sheet.
        stage()->removeChildren();
    }
}

// The sizes in a row are tied together. At 60 the wall is 4: five drawers of 32.28 plus two walls
// give the width 169.4, and four bins of 40.35 fill the same 161.4 between the walls. A row of
// notes adds 60 + 4, so notes alone need 8 + 64 = 72, two layers of 33.48 alone need 74.96, and
// both together 138.96. The drawer is as tall as a note is wide, because the note lies on its
// side.
TEST_F(Money, TheEmptyTillHoldsOneNoteOnItsSideInEachDrawerAndOneCoinInEachBin)
{
    // Bill width, wall, outer width, the three heights (notes and coins, notes only, coins only), drawer width, bin.
    const struct {
        double billWidth, wall, width, both, notesOnly, coinsOnly, drawerWidth, binWidth, binHeight;
    } cases[] = {{60, 4, 169.4, 138.96, 72, 74.96, 32.28, 40.35, 33.48},
                 {100, 6, 277, 227.6, 118, 121.6, 53, 66.25, 54.8},
                 {150, 8, 407.5, 335.4, 174, 177.4, 78.3, 97.875, 80.7},
                 {260, 14, 707.4, 582.16, 302, 308.16, 135.88, 169.85, 140.08}};
    for (const auto& size : cases) {
        // Rows and layers are switched off in turn, so that the height is checked as a sum of
        // independent parts and a till with just one kind of money is covered.
        for (const auto& [rows, layers, height] :
             {std::tuple{1, 2, size.both}, std::tuple{1, 0, size.notesOnly}, std::tuple{0, 2, size.coinsOnly}}) {
            const auto till =
                DisplayObject1::create<EmptyCashDrawer>(stage(), {{"autosize", true},
                                                                  {"billWidth", size.billWidth},
                                                                  {"numBillRows", rows},
                                                                  {"numCoinLayers", layers},
                                                                  {"numCoinBinsPerLayer", layers ? 4 : 0}});
            const std::string what = std::to_string(size.billWidth) + " with " + std::to_string(rows) + " rows and " +
                                     std::to_string(layers) + " layers";
            const auto& slots = till->drawerInstanceArray();
            // The five note drawers come first in the array and the bins follow, so the first bin
            // has index 5 and the full till has 5 + 2 * 4 = 13 slots. With no note rows the
            // drawers are still there, with height 0 and hidden, which keeps the bin indexes the
            // same.
            ASSERT_EQ(slots.size(), layers ? 13U : 5U) << what;
            EXPECT_EQ(till->binBorderThickness(), size.wall) << what;
            // The outline is centred on the box's edge.
            EXPECT_NEAR(till->width(), size.width + size.wall, 1e-9) << what;
            EXPECT_NEAR(till->height(), height + size.wall, 1e-9) << what;
            for (int drawer = 0; drawer < 5; ++drawer) {
                EXPECT_NEAR(slots[drawer]->x(), size.wall + drawer * size.drawerWidth, 1e-9) << what;
                EXPECT_NEAR(slots[drawer]->drawWidth(), size.drawerWidth, 1e-9) << what;
                EXPECT_EQ(slots[drawer]->drawHeight(), rows * (size.billWidth + size.wall)) << what;
                EXPECT_EQ(slots[drawer]->visible(), rows > 0) << what;
            }
            EXPECT_EQ(till->heightBillDrawer(), rows * (size.billWidth + size.wall)) << what;
            // Without coin layers, lastCoinSlot() is the last note drawer rather than null.
            EXPECT_EQ(till->lastCoinSlot(), slots.back()) << what;
            const Rectangle1& last = *slots.back();
            // The last slot, bin or drawer, must end exactly one wall inside the outer edge. This
            // catches an error that adds up over the slots even when the first ones are right.
            EXPECT_NEAR(last.x() + last.drawWidth(), size.width - size.wall, 1e-9) << what;
            EXPECT_NEAR(last.y() + last.drawHeight(), height - size.wall, 1e-9) << what;
            if (layers) {
                EXPECT_NEAR(slots[5]->x(), size.wall, 1e-9) << what;
                EXPECT_NEAR(slots[5]->y(), size.wall + rows * (size.billWidth + size.wall), 1e-9) << what;
                EXPECT_NEAR(slots[5]->drawWidth(), size.binWidth, 1e-9) << what;
                EXPECT_NEAR(slots[5]->drawHeight(), size.binHeight, 1e-9) << what;
            }
        }
    }

    // This till is created without autosize and then given zero and negative numbers, which must
    // not reach the layout. They end up as 100, 5, 2 and 5. The 11 slots are the 5 drawers plus 2
    // layers of 3 bins.
    const auto till = DisplayObject1::create<EmptyCashDrawer>(stage());
    till->setProps({{"billWidth", 0}, {"numBillDrawers", -1}, {"numCoinLayers", -2}, {"binBorderThickness", 0}});
    EXPECT_EQ(till->billWidth(), 100);
    EXPECT_EQ(till->numBillDrawers(), 5);
    EXPECT_EQ(till->numCoinLayers(), 2);
    EXPECT_EQ(till->binBorderThickness(), 5);
    EXPECT_EQ(till->drawerInstanceArray().size(), 11U);
}

TEST_F(Money, TheOverlapIconLaysTheCoinOnTheNoteAsTheRuleAllows)
{
    // The coin takes its width from the 66 wide note beside it, not from the icon: 66 * 56 / 125
    // is about 29.57.
    const double coinWidth = 66.0 * 56 / 125;
    const struct {
        const char* rule;
        double noteX, coinX;
    } cases[] = {{"all", 0, 0}, {"some", 17, 17 + 33}, {"none", 0, 100 - coinWidth}};
    // With "some" the note is centred in 100, (100 - 66) / 2 = 17, and the coin starts at the
    // note's middle, 33 further on. With "none" the coin is pushed to the right edge, at about
    // 70.43, which clears the note's end at 66. With "all" both start at 0.
    for (const auto& [rule, noteX, coinX] : cases) {
        const auto icon = DisplayObject1::create<CurrencyOverlapIcon>(
            stage(), {{"drawWidth", 100}, {"drawHeight", 50}, {"overlapAllowed", rule}});
        ASSERT_EQ(icon->numChildren(), 2) << rule;
        // The order of the children matters: the coin is the later child and so lies over the
        // note.
        const auto note = as<Currency>(icon->getChildAt(0));
        const auto coin = as<Currency>(icon->getChildAt(1));
        EXPECT_EQ(note->valueInCents(), 500U);
        EXPECT_EQ(coin->valueInCents(), 100U);
        EXPECT_NEAR(note->actualWidth(), 66, 1e-9);
        EXPECT_NEAR(note->x(), noteX, 1e-9) << rule;
        EXPECT_NEAR(coin->x(), coinX, 1e-9) << rule;
        EXPECT_EQ(note->y(), 0) << rule;
        EXPECT_EQ(coin->y(), 0) << rule;
        // A second draw() must replace the first pair. If old children were kept there would be
        // four here.
        icon->draw();
        EXPECT_EQ(icon->numChildren(), 2) << rule << " keeps only the last drawing";
    }
}

TEST_F(Money, EachValueKeepsItsSlotAndAnEmptiedTillKeepsItsKind)
{
    // In the standard drawer the slot depends on the value, not on the place in the list: 200
    // comes first in the list but sits in slot 11, and 1000 sits in slot 1.
    const auto till = DisplayObject1::create<MoneyCashDrawer>(stage(), {{"currencyValuesToDisplay", List{200, 1000}}});
    const auto& slots = find<EmptyCashDrawer>()->drawerInstanceArray();
    EXPECT_EQ(till->currencyReferenceArray()[0]->parent(), slots[11]);
    EXPECT_EQ(till->currencyReferenceArray()[1]->parent(), slots[1]);
    // The position follows from the sizes for bill width 100: 6 + 3 * 66.25 = 204.75 across, and 6
    // + 106 + 54.8 = 166.8 down. It is the last bin of the second layer, although no money was put
    // there.
    EXPECT_NEAR(till->lastCoinSlot()->x(), 204.75, 1e-9);
    EXPECT_NEAR(till->lastCoinSlot()->y(), 166.8, 1e-9);

    till->setProps({{"currencyValuesToDisplay", List()}});
    // With an empty list the height is that of a till with notes only at width 100, 2 * 6 + 106 =
    // 118, plus the tray.
    EXPECT_DOUBLE_EQ(till->height(), 118 + till->trayThickness());
}

// A free till sizes itself from the list and fills notes and coins separately, both in list order.
// In the first case 500 takes drawer 0 and the three coins start at slot 2, after the two note
// drawers. The two drawers are there even when the list holds no note, as in the last case, whose
// coins also start at 2. In the third case the single coin gets a single bin, so there are 4 + 1
// slots.
TEST_F(Money, AFreeTillCountsOutItsSlotsAndFillsThemInListOrder)
{
    const struct {
        List values;
        Bag counts;
        std::size_t slots;
        // The value -1 takes no slot, so 5 follows 1 directly, in slot 3 after slot 2. The slot
        // count is still 2 + 2 * 2, the same as for the three coins of the first case.
        std::vector<std::size_t> slotOfEach; // By position in the list; past the end for a value placed nowhere.
    } cases[] = {
        {List{500, 1, 5, 10}, {}, 2 + 2 * 2, {0, 2, 3, 4}},
        {List{1, -1, 5}, {}, 2 + 2 * 2, {2, 99, 3}},
        {List{500, 1000, 1}, {{"numBillDrawers", 4}}, 4 + 1 * 1, {0, 1, 4}},
        {List{25, 10, 5, 1}, {{"numCoinLayers", 1}}, 2 + 1 * 4, {2, 3, 4, 5}},
    };
    for (const auto& [values, counts, slotCount, slotOfEach] : cases) {
        // The log must exist before the till, since the warning about an unplaced value is written
        // while the till is being created.
        TraceLog log;
        const auto till = DisplayObject1::create<MoneyCashDrawer>(
            stage(), Bag{{"useStandardDrawer", false}, {"currencyValuesToDisplay", values}}.with(counts));
        const auto graphic = find<EmptyCashDrawer>(till);
        const auto& slots = graphic->drawerInstanceArray();
        const std::string what = Value(values).toText();
        ASSERT_EQ(slots.size(), slotCount) << what;
        for (std::size_t position = 0; position < slotOfEach.size(); ++position) {
            const auto& made = till->currencyReferenceArray();
            if (slotOfEach[position] >= slots.size()) {
                // A value that was not placed may leave a null entry or, at the end of the list,
                // no entry at all. Code that walks this array has to expect both.
                EXPECT_TRUE(position >= made.size() || !made[position]) << what;
                EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("no money is placed for the value -1")));
            } else {
                ASSERT_LT(position, made.size()) << what;
                EXPECT_EQ(made[position]->parent(), slots[slotOfEach[position]]) << what << " at " << position;
            }
        }
        // The till of this case is removed before the next one is created.
        stage()->removeChildren();
    }
}

TEST_F(Money, ANoteDraggedFromTheTillLandsLyingAcross)
{
    // Clones are dragged on the stage but end up in the table, so the two targets are kept apart
    // to show which one the landed note belongs to.
    const auto table = add<Sprite>();
    const auto till = DisplayObject1::create<MoneyCashDrawer>(
        stage(), {{"isInfiniteCloner", true}, {"cloneTarget", table}, {"cloneDraggingTarget", stage()}});
    Ref<CurrencyLabelled> landed;
    // The copy is known just through the event, so the listener has to be in place before the
    // drag. If no event comes, landed stays null and the ASSERT stops the test before it is used.
    till->addEventListener(CloneEvent::CLONE_END, till,
                           [&](CloneEvent& event) { landed = as<CurrencyLabelled>(event.clonedObject); });

    // Entry 8 of the till's default list is the $20 note, as the label check at the end confirms.
    drag(till->currencyReferenceArray()[8], {600, 400});
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->parent(), table);
    EXPECT_EQ(landed->rotation(), 0);
    EXPECT_EQ(landed->currencyLabelText(), "$20");
}

TEST_F(Money, EverythingShowsOnTheSheet)
{
    // Nothing is compared in this function itself; it puts the variants side by side on one sheet.
    // Labels are shown on one coin, 25, and one note, 2000, and the other values stay plain.
    ContactSheet sheet(*this, "money", 320, 260);
    for (const unsigned value : Denominations::validValuesArray)
        sheet.add<CurrencyLabelled>(
            {{"valueInCents", value}, {"billWidth", 300}, {"showCurrencyLabel", value == 25 || value == 2000}});
    sheet.add<MoneyCashDrawer>();
    sheet.add<MoneyCashDrawer>({{"languageQuickSet", "F"}, {"currencyLabelType", "dollars"}}, "French dollars");
    sheet.add<EmptyCashDrawer>({{"autosize", true}, {"numCoinBinsPerLayer", 4}}, "empty");
    sheet.add<EmptyCashDrawer>({{"autosize", true}, {"billWidth", 60}, {"numCoinBinsPerLayer", 4}}, "empty at 60");
    sheet.add<EmptyCashDrawer>({{"autosize", true}, {"numCoinLayers", 0}}, "notes only");
    sheet.add<EmptyCashDrawer>({{"autosize", true}, {"numBillRows", 0}, {"numCoinBinsPerLayer", 4}}, "coins only");
    sheet.add<MoneyCashDrawer>({{"useStandardDrawer", false},
                                {"currencyValuesToDisplay", List{500, 1, 5, 10}},
                                {"showCurrencyLabels", false}});
    for (const char* rule : {"some", "none"})
        sheet.add<CurrencyOverlapIcon>({{"drawWidth", 100}, {"overlapAllowed", rule}}, rule);
    sheet.finish();
}

TEST_F(Money, EveryPictureShowsAtItsSmallestAndLargestSize)
{
    // The size is passed in as a callable because it can depend on the value: the smallest sheet
    // uses Tiny for notes and Nano for coins. The parameter is auto since each lambda has its own
    // type.
    const auto sheetOf = [this](const std::string& name, int cell, auto sizeOf) {
        resize(4 * cell, cell);
        ContactSheet sheet(*this, name, cell, cell + 20);
        for (const unsigned value : Denominations::validValuesArray) {
            const ImageSize size = sizeOf(value);
            const auto picture = make<Bitmap>(CurrencyPictures::picture(value, size), PixelSnapping::Never, true);
            // The picture is shown unscaled, so its width has to equal the one in the metrics.
            // Widths on the stage are worked out from those metrics, and a mismatch would distort
            // the money.
            EXPECT_EQ(picture->width(), CurrencyPictures::metrics(value, size).actualWidth) << value;
            sheet.add(CurrencyPictures::name(value, size), picture);
        }
        sheet.finish();
        stage()->removeChildren();
    };
    sheetOf("money-smallest", 72,
            [](unsigned value) { return Denominations::isNote(value) ? ImageSize::Tiny : ImageSize::Nano; });
    // The smallest size that the band rule draws.
    sheetOf("money-tiny", 72, [](unsigned) { return ImageSize::Tiny; });
    sheetOf("money-largest", 1200, [](unsigned) { return ImageSize::Max; });

    // Two cells of 256 fit side by side in 512. The small icon is rasterised at 32 directly
    // instead of being shrunk from the large one, so the sheet shows what the drawing looks like
    // at that size.
    resize(512, 300);
    ContactSheet icons(*this, "window-icon", 256, 276);
    for (const int side : {256, 32})
        icons.add("corvano " + std::to_string(side),
                  make<Bitmap>(SvgAsset("icons/corvano.svg").rasterise(side, side), PixelSnapping::Never, true));
    icons.finish();
}

} // namespace
} // namespace velmora
