#pragma once
#include "ListKindText.h"
#include "commands/CommandRegistry.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

// Watches the routes of a command registry: every call of a watched route is told to a recorder
// with the route's target and its arguments as texts (see argumentText), before the handler the
// route had or instead of it.
namespace CommandSpy {

using CommandTargets::Target;

// One argument as the recorders see it: numbers and unscoped enumerators as numbers, the kinds of
// file data, their destinations and the kinds of bank transfer by name, a list kind by its short
// text (listKindText), a modality as a number, texts as they are, bytes by
// their count, a program by its trimmed name, a callback as "callback" or "none".
inline QString argumentText(int value) { return QString::number(value); }
inline QString argumentText(Qt::WindowModality modality) { return QString::number(int(modality)); }
inline QString argumentText(const QString& text) { return text; }
inline QString argumentText(ListKind list) { return listKindText(list); }
inline QString argumentText(const QByteArray& bytes) { return QString::number(bytes.size()); }
inline QString argumentText(const Program& program) { return QString::fromLatin1(program.nameBytes()).trimmed(); }
inline QString argumentText(const CommandRegistry::TransferEnded& callback)
{
    return callback ? QStringLiteral("callback") : QStringLiteral("none");
}
inline QString argumentText(TransferKind kind)
{
    if (kind == TransferKind::AllUserBanks)
        return QStringLiteral("AllUserBanks");
    if (kind == TransferKind::None)
        return QStringLiteral("None");
    const int bank = firstBankOf(kind);
    return isUserBank(kind) ? QStringLiteral("UserBank%1").arg(bank + 1) : QStringLiteral("FactoryBank%1").arg(bank - 3);
}
inline QString argumentText(TypedFileCommands::DataKind kind)
{
    using TypedFileCommands::DataKind;
    switch (kind) {
    case DataKind::AllBanksData: return QStringLiteral("AllBanksData");
    case DataKind::SequencerTemplates: return QStringLiteral("SequencerTemplates");
    case DataKind::RawSysexData: return QStringLiteral("RawSysexData");
    case DataKind::ArpTemplates: return QStringLiteral("ArpTemplates");
    case DataKind::FilterTemplates: return QStringLiteral("FilterTemplates");
    }
    return QStringLiteral("?");
}
inline QString argumentText(TypedFileCommands::SysexDestination destination)
{
    return destination == TypedFileCommands::SysexDestination::BankLoader ? QStringLiteral("BankLoader")
                                                                          : QStringLiteral("KeptForCaller");
}

enum class Handlers {
    Keep,    // a watched route runs its handler after the recorder; a route without one is not watched
    Replace, // the recorder stands in for the handler: the route answers false or nothing
};

// Watches the routes of `targets` (every route for an empty list): record(target, arguments).
template <typename Recorder>
void watch(CommandRegistry& commands, Recorder record, Handlers handlers, std::initializer_list<Target> targets = {})
{
    const std::vector<Target> watched(targets);
    commands.forEachRoute([&](auto& route) {
        using Handler = typename std::decay_t<decltype(route)>::Handler;
        using Answer = typename Handler::result_type;
        const Target target = route.target();
        if (!watched.empty() && std::find(watched.begin(), watched.end(), target) == watched.end())
            return;
        const Handler previous = handlers == Handlers::Keep ? route.handler() : Handler();
        if (handlers == Handlers::Keep && !previous)
            return;
        route.setHandler([record, target, previous](auto&&... arguments) -> Answer {
            record(target, QStringList{argumentText(arguments)...});
            if (previous)
                return previous(std::forward<decltype(arguments)>(arguments)...);
            return Answer();
        });
    });
}

} // namespace CommandSpy
