#pragma once

// What the parameter map asks of the layers above it: building the map makes the MIDI input
// forget the NRPN parameter number it holds and has the global settings build their entries.
// The application installs the real links at start-up; until then, and in tests that install
// none, a default answers that does nothing when the map is built.
class ParamLinks {
public:
    virtual ~ParamLinks() = default;

    // Before the map is built: the NRPN input's parameter number becomes 255 x 128 + 255, so a
    // data byte that arrives before any parameter number names no entry of the map.
    virtual void ForgetNrpnParameter() {}
    // After the map's rows are built: the global settings build their entries
    // (GlobalSettings::ConstructMain).
    virtual void ConstructMain() {}

    // The links in use (never null).
    static ParamLinks& current();
    // Installs links; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(ParamLinks* links);
};
