#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZanuApp::Schema {

/// The fields of a quiz type that a copy of its list carries over.
struct QuizTypeDescription {
    std::string id;
    std::string title;
    std::string imageUri;
    std::string targetUri;
    std::uint8_t difficulty = 0;
    std::int64_t timeLimitMilliseconds = 0;
    std::vector<int> levels;
};

/// One kind of quiz on offer. The fields declared here start afresh in a copy of its list.
struct AvailableQuizTypeSetSchema : QuizTypeDescription {
    std::string badge;
    int timesPlayed = 0;
    std::string lastQuizId;
};

/// The kinds of quiz on offer.
struct AvailableQuizTypeDataSchema {
    AvailableQuizTypeDataSchema() = default;
    AvailableQuizTypeDataSchema(const AvailableQuizTypeDataSchema& other) {
        for (const QuizTypeDescription& description : other.quizTypes) {
            quizTypes.push_back({description});
        }
    }
    AvailableQuizTypeDataSchema(AvailableQuizTypeDataSchema&&) = default;

    AvailableQuizTypeDataSchema& operator=(AvailableQuizTypeDataSchema other) {
        quizTypes.swap(other.quizTypes);
        return *this;
    }

    std::vector<AvailableQuizTypeSetSchema> quizTypes;
};

}  // namespace ZanuApp::Schema
