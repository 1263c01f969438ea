#pragma once
#include <QValidator>

// What the instrument can show in a program name: printable ASCII; anything else typed or
// pasted becomes '?'.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar& c : input) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                c = QLatin1Char('?');
        }
        return Acceptable;
    }
};
