#pragma once

class ParameterEntries;

// What building the parameter map asks of the layers above it: the MIDI input forgets the NRPN
// parameter number it holds and the global settings build their entries. The application hands
// links that reach its MIDI session and global settings (App::loadParameterMap); these defaults
// do nothing, for a map built on its own.
class ParamLinks {
public:
    virtual ~ParamLinks() = default;

    // Before the map is built: the NRPN input's parameter number becomes 255 x 128 + 255, so a
    // data byte that arrives before any parameter number names no entry of the map.
    virtual void forgetNrpnParameter() {}
    // After the map's rows are built: the global settings build their entries
    // (GlobalSettings::buildTable), drawn and showing their value menus through the painter
    // and presenter of `shownThrough`.
    virtual void buildGlobalEntries(const ParameterEntries& /*shownThrough*/) {}
};
