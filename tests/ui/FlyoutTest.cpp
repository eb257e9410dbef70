/*
 * Drives the question dialog, the simple message and the arithmetic gate through real taps and
 * keys on a page that is itself one big button. Answers and stray page clicks both land in one
 * list, so a single comparison shows what was answered, in which order and whether the dialog was
 * still open. The later fixtures repeat the checks on sizes and texts in other windows and
 * languages.
 */
#include <functional>
#include <map>
#include <set>

#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "shell/Navigator.h"
#include "shell/ProtocolHandler.h"
#include "support/app/AppTest.h"
#include "ui/div.h"
#include "ui/flyouts/ParentalFlyout.h"
#include "ui/flyouts/SimpleMessageFlyout.h"

namespace ZanuApp::Controls {
namespace {

using Engine::MenuItem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Clear of the panel, so a tap here counts as a tap beside the dialog.
constexpr Engine::Vec2 kOutside{10, 10};

/// A page that is one big button.
class Dialog : public AppTest {
protected:
    Dialog() {
        launchOnBlankPage();
        div* const page = show(div::create(scene()->contentSize()));
        // A div is placed by its centre, so half its own size makes it cover the scene from corner
        // to corner.
        page->setPosition(page->contentSize().centre());
        page->setDivTouchEffect(DivTouchEffect::Key);
        // Any touch that slips past a dialog leaves "page" in the list and spoils the comparisons
        // below.
        page->onClick([this] { heard.emplace_back("page"); });
    }

    // Looks for the dialog when the answer arrives, not when the callback is made, so the recorded
    // text tells on which side of closing the answer came.
    SenderCallback note(const std::string& answer) {
        return [this, answer](auto) { heard.push_back(answer + (openDialog() ? " while open" : " once closed")); };
    }
    void ask() { Flyout::create("question", "Title", "Message", note("yes"), note("no"))->show(); }
    void showGate() { ParentalFlyout::create(note("yes"), note("no"))->show(); }

    std::vector<std::string> heard;
};

TEST_F(Dialog, OkIsSilentAndCancelSoundsAndBothAnswerBeforeClosing) {
    ask();
    EXPECT_THAT(textsShown(), testing::UnorderedElementsAre("Title", "Message", "OK", "Cancel"));
    click(findByText("OK"));
    // Must be checked before the second dialog, since Cancel adds its sound to the same record.
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    ask();
    click(findByText("Cancel"));
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_push")));
    EXPECT_THAT(heard, ElementsAre("yes while open", "no while open"));
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(Dialog, NothingBeneathTakesATouchAndClosingItGivesNoAnswer) {
    for (const bool gate : {false, true}) {
        const auto open = [&] { gate ? showGate() : ask(); };
        // The finger goes down on the page and comes up after the dialog has opened over it; the
        // page must not take that as a click.
        press(kOutside, 1);
        open();
        release(1);
        // A point just inside the panel's left edge, converted from panel to world space. Touching
        // the panel itself must leave the dialog open.
        tap(openDialog()->panel()->convertToWorldSpace({5, 50}));
        ASSERT_NE(openDialog(), nullptr);
        tap(kOutside);
        EXPECT_EQ(openDialog(), nullptr);

        open();
        pressOtherKey();
        ASSERT_NE(openDialog(), nullptr);
        pressBack();
        EXPECT_EQ(openDialog(), nullptr);
        // Leaves time for a back key that wrongly reached the page to take effect before hasQuit
        // is asked.
        stepSeconds(1);
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(hasQuit());
}

TEST_F(Dialog, ASimpleMessageShowsItsNewTextsUntilOk) {
    SimpleMessageFlyout* const message = SimpleMessageFlyout::create();
    message->updateTitle("Saved");
    message->updateMsg("Well done");
    message->show();
    // Showing a message that is already open must not stack it: the texts appear once, and a
    // single OK brings the back key depth down to 1.
    message->show();
    EXPECT_THAT(textsShown(), ElementsAre("OK", "Saved", "Well done"));
    click(findByText("OK"));
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(Services::Navigator::getBackkeyDepth(), 1);
}

TEST_F(Dialog, TheGateGivesOneTryAndClosesBeforeItLetsThrough) {
    showGate();
    // One wrong answer ends the gate and is reported while the dialog is still there; a right
    // answer is reported only after it has gone.
    failGate();
    EXPECT_FALSE(isGateOpen());
    showGate();
    passGate();
    EXPECT_THAT(heard, ElementsAre("no while open", "yes once closed"));
    EXPECT_THAT(effectsPlayed(), ElementsAre(HasSubstr("button_push"), HasSubstr("button_push")));
}

TEST_F(Dialog, EveryGateOffersNineCloseNumbersOfWhichOnlyTheSmallestIsRightAndNeverTheFirst) {
    const std::map<char, std::function<int(int, int)>> kAnswers{
        {'+', std::plus<>()}, {'-', std::minus<>()}, {'*', std::multiplies<>()}};
    std::set<char> signs;
    std::set<std::ptrdiff_t> rightCells;
    // A fixed seed repeats the std::rand sequence, so the sets collected over the rounds do not
    // vary between runs with the same C library.
    std::srand(1);
    for (int round = 0; round < 80; ++round) {
        showGate();
        const std::vector<std::string> texts = textsShown();
        // A heading, the sum and nine numbers. The sum has a fixed shape, so its characters can be
        // picked by index: in "7 - 3 = ?" index 0 is 7, index 2 the sign and index 4 is 3.
        ASSERT_EQ(texts.size(), 11U);
        ASSERT_THAT(texts[1], testing::MatchesRegex("[1-9] [-+*] [1-9] = \\?"));
        signs.insert(texts[1][2]);

        std::vector<int> numbers;
        std::transform(texts.begin() + 2, texts.end(), std::back_inserter(numbers),
                       [](const std::string& text) { return std::stoi(text); });
        const auto [smallest, largest] = std::ranges::minmax_element(numbers);
        const int first = texts[1][0] - '0';
        const int second = texts[1][4] - '0';
        // With the larger operand first, a subtraction cannot fall below zero.
        EXPECT_GE(first, second) << texts[1];
        EXPECT_EQ(*smallest, kAnswers.at(texts[1][2])(first, second)) << texts[1];
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 9U);
        EXPECT_GE(*smallest, 0);
        // Nine different numbers inside a span of ten values: with 4 as the right answer they all
        // lie in 4 to 13, and just one value is left out.
        EXPECT_LE(*largest - *smallest, 9);
        rightCells.insert(smallest - numbers.begin());

        // Walks through the cells in turn. Eighty rounds tap cells 0 to 7 nine times and cell 8
        // eight times, so right and wrong taps both occur. Menu items must come in the same order
        // as the number texts for the index to fit both.
        const int cell = round % 9;
        tap(findAll<MenuItem>()[cell]);
        EXPECT_EQ(heard.back().starts_with("yes"), numbers[cell] == *smallest) << texts[1];
    }
    // A std::set sorts by character code, which puts '*' before '+' and '-'.
    EXPECT_THAT(signs, ElementsAre('*', '+', '-'));
    // Index 0 is missing because the right number may not stand in the first cell.
    EXPECT_THAT(rightCells, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Dialog, TheGateWorksWithoutItsImages) {
    removeAsset("ipad/common/flyouts/parents/background.png");
    removeAsset("ipad/common/flyouts/parents/button.png");
    showGate();
    passGate();
    EXPECT_THAT(heard, ElementsAre("yes once closed"));
}

/// A window much wider than the design.
class WideDialog : public AppTest {
protected:
    WideDialog() : AppTest(kScreens[2]) { launchOnBlankPage(); }
};

TEST_F(WideDialog, AButtonIsAsWideAsItsTextIsLongWhateverTheWindow) {
    const auto widthFor = [](std::size_t bytes) {
        // The string is measured in bytes; with 'x' that equals the number of letters.
        return Flyout::createButton(std::string(bytes, 'x'), {}, 9, "c5c5c5", nullptr)->contentSize().width;
    };
    EXPECT_EQ(widthFor(2), 45);
    EXPECT_EQ(widthFor(20), 106);
}

using Look = std::pair<const char*, Engine::Size>;

class DialogLook : public AppTest, public testing::WithParamInterface<Look> {
protected:
    // The window size must reach the base class before the app is launched, which is why the
    // launch waits for the test body.
    DialogLook() : AppTest(GetParam().second) {}
};

INSTANTIATE_TEST_SUITE_P(Languages, DialogLook,
                         testing::Values(Look{"en", kScreens[1]}, Look{"de", kScreens[0]}, Look{"ru", kScreens[0]},
                                         Look{"ja", kScreens[2]}, Look{"ko", kScreens[3]}, Look{"ar", kScreens[1]}),
                         [](const auto& look) { return look.param.first; });

TEST_P(DialogLook, EveryTextHasItsGlyphsAndLiesOnThePanel) {
    const std::string language = GetParam().first;
    // Set before the launch so that the first texts loaded are already in this language.
    setDeviceLanguage(language);
    launchOnBlankPage();
    for (const auto& [name, command] :
         {std::pair{"gate_", Common::ProtocolHandler::ParentsControl}, {"store_", "market://details"}}) {
        execute(command);
        saveScreenshot(name + language);
        const Engine::Rect panel = openDialog()->panel()->worldBox();
        EXPECT_TRUE(liesInsideWindow(openDialog()->panel()));
        for (const Engine::Label* label : findAll<Engine::Label>()) {
            SCOPED_TRACE(label->text());
            const Engine::Rect box = label->worldBox();
            EXPECT_FALSE(label->hasMissingGlyphs());
            EXPECT_FALSE(label->text().starts_with('#'));
            // Two opposite corners are enough, since both boxes are upright rectangles.
            EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()}));
            EXPECT_LE(box.size.width, label->parent()->worldBox().size.width);
        }
        // Closes this dialog so that openDialog finds the next one in the second round.
        pressBack();
    }
}

}  // namespace
}  // namespace ZanuApp::Controls
