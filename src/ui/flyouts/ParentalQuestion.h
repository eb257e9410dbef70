#pragma once

#include <string>

namespace ZanuApp::Controls {

/// A sum that a parent can do and a young child cannot.
struct ParentalQuestion {
    enum class Operation { Addition = 1, Subtraction, Multiplication };

    /// Puts the larger operand first, so that no answer is negative, and draws the operation.
    ParentalQuestion(int a, int b);

    int getAnswer() const;
    std::string operationTostring() const;
    /// Such as "7 * 3 = ?".
    std::string inWords() const;

    int first;
    int second;
    Operation operation;
};

}  // namespace ZanuApp::Controls
