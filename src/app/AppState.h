#pragma once
#include <QString>
#include <QStringList>

// What the application shell keeps about its own run: the start-up steps that failed and
// whether the bank files were read. The Core holds one; the start-up sequence, the shell and
// the saves at quit are handed it.
class AppState {
public:
    // The steps of the last start-up that failed ("edit buffer: <reason>"), for tests and reports.
    const QStringList& startUpFailures() const { return failures_; }
    void clearFailures() { failures_.clear(); }
    void addFailure(const QString& line) { failures_ << line; }

    // Whether the user and factory bank files were read this run: only banks loaded that way
    // (or received since) are written at quit.
    bool bankFilesLoaded() const { return banksLoaded_; }
    void setBankFilesLoaded() { banksLoaded_ = true; }

private:
    QStringList failures_;
    bool banksLoaded_ = false;
};
