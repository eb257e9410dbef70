#pragma once

#include "ui/flyouts/Flyout.h"
#include "ui/flyouts/ParentalQuestion.h"

namespace ZanuApp::Controls {

/// The parental gate: a fresh sum with nine answers to choose from, and one try.
class ParentalFlyout : public Flyout {
public:
    /// `accept` hears of the right answer, and `reject` of a wrong one.
    static ParentalFlyout* create(SenderCallback accept, SenderCallback reject);
    ParentalFlyout(SenderCallback accept, SenderCallback reject);
    bool init() override;

    /// Unlike other flyouts the gate closes first, since what it guards may open a dialog of its own.
    void onAccept(Object* item);

    // The steps of `init`
    /// Gives the panel the background image and its size.
    void loadUI();
    /// Adds the title, and the question below it.
    void setTitle(const std::string& title);
    void createMenu();
    /// Disabled when there is no action.
    static Engine::MenuItem* createMenuButton(const std::string& text, Engine::Size size, SenderCallback action);

private:
    void addRow(Engine::Label* label, float shareOfHeight);

    ParentalQuestion question_;
};

}  // namespace ZanuApp::Controls
