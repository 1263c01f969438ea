// The path list: the bank file of each row and "vir2phan.ini", which keeps the list.
#include "banks/PhantomBanks.h"

#include "files/WholeFiles.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/NativeFiles.h"
#include "platform/UserNotice.h"

void PhantomBanks::clearPathRow(int row)
{
    paths_[row].clear();
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

QString PhantomBanks::rowNumber(int row) { return QString::number(row + 1) + QLatin1Char('.'); }

QString PhantomBanks::pathOf(int row) const { return isRow(row) ? platform::pathFromNative(paths_[row]) : QString(); }

void PhantomBanks::recordPath(const QString& path, int row)
{
    if (!isRow(row))
        return;
    if (path != pathOf(row))
        paths_[row] = platform::nativePath(path);
    fileMissing_[std::size_t(row)] = false;
    view_->showPathRow(row);
}

bool PhantomBanks::fileMissing(int row) const { return isRow(row) && fileMissing_[std::size_t(row)]; }

void PhantomBanks::readPathList(const QByteArray& content)
{
    paths_ = QList<QByteArray>(Rows);
    unlistedPaths_.clear();
    fileMissing_.fill(false);
    int row = 0;
    for (QByteArray line : content.split('\n')) {
        while (!line.isEmpty() && (line.endsWith('\r') || line.endsWith(' ') || line.endsWith('\t')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (row < Rows)
            paths_[row++] = line;
        else
            unlistedPaths_.append(line);
    }
    for (int r = 0; r < Rows; ++r)
        view_->showPathRow(r);
    if (!unlistedPaths_.isEmpty())
        notices_.tell(QStringLiteral("\"%1\" lists %2 bank files and the path list shows the first %3. The other "
                                     "%4 stay in the file: remove banks you no longer need with \"Remove Bank\", "
                                     "and they move up at the next start.")
                          .arg(QLatin1String(PathListFileName))
                          .arg(Rows + unlistedPaths_.size())
                          .arg(Rows)
                          .arg(unlistedPaths_.size()));
}

QByteArray PhantomBanks::pathListContent() const
{
    QByteArray content;
    for (const QList<QByteArray>* lines : {&paths_, &unlistedPaths_}) {
        for (const QByteArray& path : *lines) {
            if (path.isEmpty())
                continue;
            content.append(path);
            content.append('\n');
        }
    }
    return content;
}

void PhantomBanks::loadPathList()
{
    readPathList(WholeFiles::readOrEmpty(platform::AppPaths::appFolderPath() + QLatin1String(PathListFileName)));
}

bool PhantomBanks::savePathList(QString* error) const
{
    return platform::writeFileAtomically(platform::AppPaths::appFolderPath() + QLatin1String(PathListFileName),
                                pathListContent(), error);
}
