/*
 * Holds a question of two operands whose operation is drawn at random when it is built, and
 * derives both its result and its text from the same three fields.
 */
#include "ui/flyouts/ParentalQuestion.h"

#include <algorithm>

#include "core/util/Numbers.h"

namespace ZanuApp::Controls {
namespace {

// Must equal the number of `Operation` values, which run on from 1, because a drawn number is cast
// straight to the enum.
constexpr int kOperationCount = 3;

}  // namespace

ParentalQuestion::ParentalQuestion(int a, int b)
    : first(std::max(a, b)),
      second(std::min(a, b)),
      operation(static_cast<Operation>(Common::Utilities::getRandomNumberWithinRange(1, 1 + kOperationCount))) {}

int ParentalQuestion::getAnswer() const {
    switch (operation) {
        case Operation::Addition:
            return first + second;
        case Operation::Subtraction:
            // Operands 3 and 8 are stored as 8 and 3, so this gives 5.
            return first - second;
        case Operation::Multiplication:
            return first * second;
    }
    return 0;
}

std::string ParentalQuestion::operationTostring() const {
    switch (operation) {
        case Operation::Addition:
            return "+";
        case Operation::Subtraction:
            return "-";
        case Operation::Multiplication:
            return "*";
    }
    return "";
}

std::string ParentalQuestion::inWords() const {
    return std::to_string(first) + " " + operationTostring() + " " + std::to_string(second) + " = ?";
}

}  // namespace ZanuApp::Controls
