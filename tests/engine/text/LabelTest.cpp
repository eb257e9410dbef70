/*
 * Checks text from line breaking up to the pixels of a shown label. The first test calls
 * breakLines() directly with one made-up advance per character, while the others run in a fixture
 * that sets a 568 x 320 design view and opens a scene before a label is made. Where drawing
 * matters, a test shows a label and reads the screen back through find() and ink(), so it judges
 * the picture and not just the label's own figures. The remaining tests compare sizes, glyph order
 * or log lines.
 */
#include <algorithm>

#include "engine/render/ColorLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/View.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr const char* kFontFile = "fonts/showg.ttf";
constexpr const char* kFamily = "Droid Sans";

TEST(LineBreaks, FallWhereAReaderExpectsThem) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // Each character is 1 wide, so a width counts characters. "Bravo, oui" would fill 10 exactly,
    // but "!" would then open a line, so the break moves before "oui"; the full stop "。" likewise
    // takes "は" down with it. The twelve letters of "Kindergarten" fit no line of 6 and are cut at
    // 6. Spaces at a break belong to neither line, and a width of 0.5 still yields one character
    // per line.
    const Case cases[] = {
        {U"one two three", 7, {U"one two", U"three"}},
        {U"one   two", 4, {U"one", U"two"}},
        {U"hide-and-seek", 10, {U"hide-and-", U"seek"}},
        {U"a Kindergarten", 6, {U"a", U"Kinder", U"garten"}},
        {U"Bravo, oui !", 10, {U"Bravo,", U"oui !"}},
        {U"保護者の方へ", 4, {U"保護者の", U"方へ"}},
        {U"こんにちは。元気", 5, {U"こんにち", U"は。元気"}},
        {U"안녕 하세요", 5, {U"안녕", U"하세요"}},
        {U"ab", 0.5F, {U"a", U"b"}},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::u32string> lines;
        // Each pair is a half-open range of character indexes into text.
        for (const auto [begin, end] : breakLines(text, std::vector<std::optional<float>>(text.size(), 1), width)) {
            lines.push_back(text.substr(begin, end - begin));
        }
        EXPECT_EQ(lines, expected);
    }
}

class Labels : public EngineTest {
protected:
    Labels() {
        View::get().setDesignResolution({568, 320}, ResolutionPolicy::FixedHeight);
        scene();
    }

    // Empty dimensions let the box follow the text; a width alone wraps it.
    static Label* label(const std::string& text, float size = 20, Size dimensions = {},
                        HorizontalAlignment horizontal = HorizontalAlignment::Left,
                        VerticalAlignment vertical = VerticalAlignment::Top) {
        Label* made = Label::createWithSystemFont(text, kFamily, size, dimensions, horizontal, vertical);
        made->setPosition({280, 160});
        return made;
    }

    /// The box around the pixels that pass `test`, in points, and their number.
    template <class Test>
    std::pair<Rect, int> find(Test test) {
        const Image shown = screen();
        // The corners start inverted so that the first match sets both. If nothing matches they
        // stay so and the size is negative, which is why tests for an empty screen look at the
        // count instead.
        Vec2 low{1e6F, 1e6F};
        Vec2 high{-1, -1};
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (test(shown.pixel(x, y))) {
                    // Pixels are measured at their centres, so the box runs from the first centre
                    // to the last, one pixel less than the area they cover.
                    const Vec2 point = View::get().pointAtPixel({x + 0.5F, y + 0.5F});
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                    ++count;
                }
            }
        }
        return {{low, {high.x - low.x, high.y - low.y}}, count};
    }
    // Looks at the red channel alone: white and red letters count, a blue outline does not.
    Rect ink() {
        return find([](Color4 pixel) { return pixel.r > 127; }).first;
    }
};

TEST_F(Labels, EveryLanguageHasItsGlyphsInFileAndSystemFonts) {
    show(ColorLayer::create({59, 42, 90, 255}));
    float y = 305;
    for (const char* text : {"Ask your parents: 7 + 12", "Größe, Übung, ça va? İş", "Спросите родителей",
                             "保護者の方へ、こんにちは。", "请问你的父母", "부모님께 물어보세요",
                             "اسأل والديك: كم 12 + 7؟", "(مرحبًا) MeloDrift ١٢٣", "माता-पिता से पूछें", "ถามพ่อแม่"}) {
        // The three fonts stand in columns at x = 5, 195 and 385; ten rows, 22 apart, go down from
        // 305 to 107.
        float x = 5;
        for (Label* made : {Label::createWithFontFile(text, kFontFile, 13),
                            Label::createWithFontFile(text, "fonts/segoeui.ttf", 13), label(text, 13)}) {
            EXPECT_FALSE(show(made)->hasMissingGlyphs()) << text;
            // Anchored at the left edge, so that a column lines up however long its texts are.
            made->setAnchorPoint({0, 0.5F});
            made->setPosition({std::exchange(x, x + 190), y});
        }
        y -= 22;
    }
    Label* outlined = show(Label::createWithFontFile("Well done! أحسنت", kFontFile, 26));
    outlined->setPosition({140, 45});
    outlined->setOutline({255, 90, 95, 255}, 2);
    Label* wrapped = show(label("هذه الصفحة للآباء فقط، اضغط على الرقم 12 للمتابعة إلى الإعدادات", 13, {160, 0}));
    wrapped->setPosition({420, 45});
    saveScreenshot("labels");

    // A private-use code point has no standard glyph, so this shows that the check above can also
    // come out true.
    EXPECT_TRUE(label("\U0010FFF0")->hasMissingGlyphs());
}

TEST_F(Labels, ArabicJoinsAndRunsFromTheRightWithItsNumbersFromTheLeft) {
    const Font& font = *Font::fromFile(kFontFile);
    const TextLayout layout("من 123 هو", font, 20);
    std::vector<std::size_t> order;
    // Glyphs are listed from left to right as drawn, each with the index of its character in the
    // string. The last letter, 8, therefore comes first, while the digits 3, 4, 5 keep their own
    // order.
    for (const Glyph& glyph : layout.lines.at(0).glyphs) {
        order.push_back(glyph.character);
    }
    // A character may take several glyphs in a row; they count once here.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    EXPECT_THAT(order, ElementsAre(8, 7, 6, 3, 4, 5, 2, 1, 0));
    // The letter at the start of the word joins its neighbour and so needs another glyph than the
    // same letter standing alone.
    EXPECT_NE(layout.lines[0].glyphs.back().index, TextLayout("م", font, 20).lines.at(0).glyphs.back().index);

    // One point less than the text needs forces a second line. The first line must still hold the
    // start of the string at its right end, and the second must end flush with the right edge.
    const TextLayout wrapped("من 123 هو", font, 20, {layout.textSize.width - 1, 0});
    ASSERT_EQ(wrapped.lines.size(), 2);
    EXPECT_EQ(wrapped.lines[0].glyphs.back().character, 0);
    EXPECT_NEAR(wrapped.lines[1].origin.x + wrapped.lines[1].width, wrapped.textSize.width, 0.01);
}

TEST_F(Labels, TheBoxFollowsTheTextAndAWidthWrapsIt) {
    const Size line = label("one two three")->contentSize();
    // A width that fits exactly must not wrap.
    EXPECT_EQ(label("one two three", 20, {line.width, 0})->contentSize(), line);

    Label* text = show(label("one two three", 20, {line.width - 1, 0}));
    // The box keeps the width it was given, even if the wrapped lines are narrower, and grows in
    // height.
    EXPECT_EQ(text->contentSize(), (Size{line.width - 1, 2 * line.height}));
    EXPECT_TRUE(text->worldBox().contains(ink().origin));
    EXPECT_GT(ink().size.height, line.height);

    text->removeFromParent();
    text = show(label("one two three"));
    // "\r\n" is one line break, so the text has three lines, the middle one empty.
    text->setText("one two three\r\n\nfour");
    EXPECT_EQ(text->contentSize(), (Size{line.width, 3 * line.height}));

    for (const char* blank : {"", " "}) {
        text->setText(blank);
        EXPECT_EQ(find([](Color4 pixel) { return pixel.r > 0; }).second, 0);
    }
    // The text ends after two bytes of a three-byte UTF-8 sequence; what precedes them must still
    // be drawn.
    text->setText("cut short \xE3\x81");
    EXPECT_GT(ink().size.width, 0);
}

TEST_F(Labels, AlignmentPlacesTheTextInItsBox) {
    const Label* text = label("HH", 20, {200, 100});
    const Rect box = text->worldBox();
    // Half the text's size: the distance from a corner of the box to the centre of a text pushed
    // into that corner.
    const Vec2 inset = text->textSize().centre();
    const std::tuple<HorizontalAlignment, VerticalAlignment, Vec2> cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {box.minX() + inset.x, box.maxY() - inset.y}},
        {HorizontalAlignment::Centre, VerticalAlignment::Centre, box.centre()},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {box.maxX() - inset.x, box.minY() + inset.y}},
    };
    for (const auto& [horizontal, vertical, centre] : cases) {
        // Without this, ink() would span the previous label as well.
        scene()->removeAllChildren();
        show(label("HH", 20, {200, 100}, horizontal, vertical));
        EXPECT_LT(ink().centre().distanceTo(centre), 1.5F);
    }
}

TEST_F(Labels, AnOutlineSurroundsTheTextInItsOwnColour) {
    Label* text = show(label("H", 60));
    // Measured before the outline is set. Text and outline then use separate colour channels, so
    // each can be measured alone.
    const Rect plain = ink();
    text->setTextColor({255, 0, 0, 255});
    text->setOutline({0, 0, 255, 255}, 3);
    EXPECT_EQ(ink(), plain);
    const Rect outline = find([](Color4 pixel) { return pixel.b > 127; }).first;
    // An outline of 3 points adds 3 on both sides, 6 in all.
    EXPECT_NEAR(outline.size.width, plain.size.width + 6, 0.5);
    EXPECT_NEAR(outline.size.height, plain.size.height + 6, 0.5);

    // At opacity 100 a full channel comes out at 100. If parts of the label were blended over each
    // other, a spot covered twice would reach about 161.
    text->setOpacity(100);
    EXPECT_EQ(find([](Color4 pixel) { return pixel.r > 100 || pixel.b > 100; }).second, 0);
}

TEST_F(Labels, ALabelOffTheScreenShowsAsSoonAsAnyOfItsInkReachesIt) {
    const auto blue = [&] { return find([](Color4 pixel) { return pixel.b > 127; }); };
    Label* text = show(label("H", 60));
    text->setOutline({0, 0, 255, 255}, 8);
    const Rect whole = blue().first;

    // Only the outline, which lies outside the label's box, reaches the screen
    text->setPosition({-text->contentSize().width / 2 - 1, 160});
    const auto [edge, count] = blue();
    EXPECT_GT(count, 0);
    // The label's box ends 1 point left of the screen, so an outline of 8 points reaches about 7
    // points in.
    EXPECT_LT(edge.maxX(), 8);
    text->setPosition({-1000, 160});
    EXPECT_EQ(blue().second, 0);
    text->setPosition({280, 160});
    EXPECT_EQ(blue().first, whole);
}

TEST_F(Labels, AScaledLabelIsAsSharpAsALargeOneAndThenCostsNoFrames) {
    // Counts the partly covered pixels along the edges of the letters. Glyphs that were merely
    // stretched would have wider soft edges and so more of them.
    const auto blurred = [&] { return find([](Color4 pixel) { return pixel.r > 0 && pixel.r < 255; }).second; };
    Label* large = show(label("HELLO", 48));
    const int expected = blurred();
    large->removeFromParent();

    Label* small = show(label("HELLO", 40));
    // 40 x 1.2 = 48, the size of the large label. The last scale is repeated so that the label
    // rests before drawFrame() has to answer false.
    for (const float scale : {1.0F, 1.2F, 1.2F}) {
        small->setScale(scale);
        Renderer::get().drawFrame(scene());
    }
    EXPECT_FALSE(Renderer::get().drawFrame(scene()));
    EXPECT_NEAR(blurred(), expected, expected * 0.2);
}

TEST_F(Labels, AMissingOrDamagedFontFileGivesNoLabelAndOneLogLine) {
    writeAsset("damaged.ttf", "not a font");
    for (const char* file : {"absent.ttf", "damaged.ttf"}) {
        EXPECT_EQ(Label::createWithFontFile("text", file, 12), nullptr);
        // The file's name must occur in the log once for each failed attempt.
        EXPECT_EQ(timesLogged(file), 1);
    }
}

}  // namespace
}  // namespace Engine
