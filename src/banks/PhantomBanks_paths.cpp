// The path list: the bank file of each row and "vir2phan.ini", which keeps the list.
#include "banks/PhantomBanks.h"

#include "files/WholeFiles.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"

#include <algorithm>

// Forgets the row's path and its missing-file mark, then redraws its path-list row. This function
// does not check the range, so row must be a valid row index.
void PhantomBanks::clearPathRow(int row)
{
    paths_[row].clear();
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

// Row numbers shown to the user start at 1, so row 0 is "1.".
QString PhantomBanks::rowNumber(int row) { return QString::number(row + 1) + QLatin1Char('.'); }

// Paths are stored in native form and converted back when read. A row out of range gives an empty
// path.
QString PhantomBanks::pathOf(int row) const { return isRow(row) ? platform::pathFromNative(paths_[row]) : QString(); }

void PhantomBanks::recordPath(const QString& path, int row)
{
    if (!isRow(row))
        return;
    // The stored path is replaced only when it differs, but the missing mark is cleared and the
    // row redrawn every time.
    if (path != pathOf(row))
        paths_[row] = platform::nativePath(path);
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

bool PhantomBanks::fileMissing(int row) const { return isRow(row) && fileMissing_[std::size_t(row)]; }

QList<QByteArray> PhantomBanks::pathListLines(const QByteArray& content)
{
    // For example, "a\r\nb\r\n" splits into "a\r", "b\r" and "". The empty last part is dropped
    // and each trailing '\r' is chopped, which leaves "a" and "b".
    QList<QByteArray> lines = content.split('\n');
    // The line break that ends the last line begins no line of its own (nor does an empty file
    // hold one).
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

void PhantomBanks::readPathList(const QByteArray& content)
{
    // All row state is reset first, so a shorter file leaves the later rows empty. Empty lines
    // within the first Rows lines give empty rows. Non-empty lines past Rows go to unlistedPaths_
    // so that the next save writes them back.
    paths_ = QList<QByteArray>(Rows);
    unlistedPaths_.clear();
    fileMissing_.fill(false);
    const QList<QByteArray> lines = pathListLines(content);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < Rows)
            paths_[i] = lines[i];
        else if (!lines[i].isEmpty())
            unlistedPaths_.append(lines[i]);
    }
    for (int r = 0; r < Rows; ++r)
        view_->showPathRow(r);
    if (unlistedPaths_.isEmpty())
        return;
    // listed counts the rows that name a file. For example, 3 such rows and 2 extra lines give
    // "lists 5 bank files … shows the first 3. The other 2".
    const auto listed = std::count_if(paths_.cbegin(), paths_.cend(), [](const QByteArray& p) { return !p.isEmpty(); });
    notices_.tell(QStringLiteral("\"%1\" lists %2 bank files and the path list shows the first %3. The other "
                                 "%4 stay in the file: remove banks you no longer need with \"Remove Bank\", "
                                 "and they move up at the next start.")
                      .arg(QLatin1String(PathListFileName))
                      .arg(listed + unlistedPaths_.size())
                      .arg(listed)
                      .arg(unlistedPaths_.size()));
}

QByteArray PhantomBanks::pathListContent() const
{
    QByteArray content;
    // Only the rows that name a file: the banks after an empty row move up at the next read.
    for (const QByteArray& path : paths_ + unlistedPaths_) {
        if (path.isEmpty())
            continue;
        content.append(path);
        content.append('\n');
    }
    return content;
}

QString PhantomBanks::pathListFile() { return platform::AppPaths::appFolderPath() + QLatin1String(PathListFileName); }

// Reads the list file itself rather than the rows in memory, so lines past Rows are included.
// Empty lines are skipped.
QStringList PhantomBanks::listedBankFiles()
{
    QStringList files;
    for (const QByteArray& line : pathListLines(WholeFiles::readOrEmpty(pathListFile())))
        if (!line.isEmpty())
            files << platform::pathFromNative(line);
    return files;
}

void PhantomBanks::loadPathList() { readPathList(WholeFiles::readOrEmpty(pathListFile())); }

bool PhantomBanks::savePathList(QString* error) const
{
    return platform::writeFileAtomically(pathListFile(), pathListContent(), error);
}
