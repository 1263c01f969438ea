// The dump of a row into a user bank of the instrument, and the bank image's copy once it is sent.
#include "banks/PhantomBanks.h"

#include "files/FileSession.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"
#include "model/ProgramTransfer.h"

void PhantomBanks::dumpRowToUserBank(int u, int row)
{
    if (u < 0 || u > 3 || !isRow(row))
        return;
    BankTransfer& transfer = midi_.transfer();
    transfer.choose(transferOfBank(u));
    transfer.sendQueue().clear();
    pendingDump_ = SentDump{u, std::vector<ProgramPtr>(std::size_t(Slots)), ++dumpSerial_};
    for (int i = 0; i < Slots; ++i) {
        const ProgramPtr program = programAt(row, i);
        if (!usable(program))
            continue;
        transfer.sendQueue().queueProgram(*program, u, i);
        pendingDump_.programs[std::size_t(i)] = std::make_shared<Program>(*program);
    }
    view_->showTransmit([this, serial = pendingDump_.serial](bool sent) {
        if (pendingDump_.bank < 0 || pendingDump_.serial != serial)
            return; // a word about a dump that is no longer the one waiting
        if (sent)
            bankTransmitted();
        else
            dropPendingDump();
    });
}

int PhantomBanks::bankTransmitted()
{
    if (pendingDump_.bank < 0)
        return 0;
    int stored = 0;
    BankImage& image = files_.session().bankImage();
    image.changeBank(pendingDump_.bank, [&] {
        for (int i = 0; i < Slots; ++i) {
            const ProgramPtr& program = pendingDump_.programs[std::size_t(i)];
            if (program && ProgramTransfer::storeCopy(image, *program, pendingDump_.bank, i))
                ++stored;
        }
    });
    pendingDump_ = SentDump{};
    return stored;
}

void PhantomBanks::dropPendingDump() { pendingDump_ = SentDump{}; }

bool PhantomBanks::dumpPending() const { return pendingDump_.bank >= 0; }
