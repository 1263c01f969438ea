#pragma once
#include "FreshCore.h"
#include "platform/UserNotice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The text of the button that gives an answer, for traces (Yes only in the platform's box).
inline const char* buttonText(platform::UserNotice::Answer answer)
{
    switch (answer) {
    case platform::UserNotice::Ok:
        return "&OK";
    case platform::UserNotice::No:
        return "&NO";
    case platform::UserNotice::Yes:
        return "Yes";
    case platform::UserNotice::Cancel:
        break;
    }
    return "&Cancel";
}

// Records what the user is told and asked. Each question takes the next of the queued answers,
// and `answer` once none is left (Cancel unless set); the box it was asked in and the buttons it
// showed are kept beside it. `whileAsked`, when set, runs as each question is on screen, before
// its answer is taken: what changes while the user reads the box.
class RecordingNotice : public platform::UserNotice {
public:
    // The box a question was asked in: the application's own (ask) or the platform's with Yes,
    // No and Cancel (askYesNoCancel).
    enum class Box { Own, Platform };

    void tell(const QString& text) override { notices << text; }
    Answer ask(const QString& text, Buttons shown) override { return record(text, Box::Own, shown); }
    // Its buttons are recorded as none of the application box's.
    Answer askYesNoCancel(const QString& text) override { return record(text, Box::Platform, {}); }

    QStringList notices;
    QStringList questions;
    // A std::vector: Qt 6.4 compares two empty QLists of such plain values through a memcmp of
    // null pointers, which the sanitizers stop.
    std::vector<Box> boxes;
    QList<Buttons> buttons;
    QList<Answer> answers;
    Answer answer = Cancel;
    std::function<void()> whileAsked;

private:
    Answer record(const QString& text, Box box, Buttons shown)
    {
        questions << text;
        boxes.push_back(box);
        buttons << shown;
        if (whileAsked)
            whileAsked();
        const Answer given = answers.isEmpty() ? answer : answers.takeFirst();
        // Each box has its own way of saying yes: a script that answers in the other box's words
        // answers a question that was not asked.
        if (given == (box == Box::Own ? Yes : Ok))
            ADD_FAILURE() << "answered " << buttonText(given) << " in a box without that button: "
                          << text.toStdString();
        return given;
    }
};

// A recording notice that is the test Core's notice target for as long as it lives.
class CoreNotice : public RecordingNotice {
public:
    CoreNotice() { testCore().notices.setTarget(this); }
    ~CoreNotice() override { testCore().notices.setTarget(nullptr); }
    CoreNotice(const CoreNotice&) = delete;
    CoreNotice& operator=(const CoreNotice&) = delete;
};
