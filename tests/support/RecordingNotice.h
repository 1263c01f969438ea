#pragma once
#include "FreshCore.h"
#include "platform/UserNotice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Records what the user is told and asked. Each question takes the next of the queued answers,
// and `answer` once none is left (Cancel unless set); the buttons it showed are kept beside it.
// `whileAsked`, when set, runs as each question is on screen, before its answer is taken: what
// changes while the user reads the box.
class RecordingNotice : public platform::UserNotice {
public:
    void tell(const QString& text) override { notices << text; }
    Answer ask(const QString& text, Buttons shown) override
    {
        questions << text;
        buttons << shown;
        if (whileAsked)
            whileAsked();
        return answers.isEmpty() ? answer : answers.takeFirst();
    }

    QStringList notices;
    QStringList questions;
    QList<Buttons> buttons;
    QList<Answer> answers;
    Answer answer = Cancel;
    std::function<void()> whileAsked;
};

// The text of the button that gives an answer, for traces.
inline const char* buttonText(platform::UserNotice::Answer answer)
{
    switch (answer) {
    case platform::UserNotice::Ok:
        return "&OK";
    case platform::UserNotice::No:
        return "&NO";
    case platform::UserNotice::Cancel:
        break;
    }
    return "&Cancel";
}

// A recording notice that is the test Core's notice target for as long as it lives.
class CoreNotice : public RecordingNotice {
public:
    CoreNotice() { testCore().notices.setTarget(this); }
    ~CoreNotice() override { testCore().notices.setTarget(nullptr); }
    CoreNotice(const CoreNotice&) = delete;
    CoreNotice& operator=(const CoreNotice&) = delete;
};
