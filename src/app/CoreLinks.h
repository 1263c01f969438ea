#pragma once
#include "params/ParamLinks.h"

class GlobalSettings;

// The links through which the parameter map reaches the layers above it for one Core: building
// the map resets the NRPN input and builds the entries of the Core's global settings.
class CoreLinks final : public ParamLinks {
public:
    explicit CoreLinks(GlobalSettings& globals) : globals_(globals) {}

    void ForgetNrpnParameter() override;
    void ConstructMain() override;

private:
    GlobalSettings& globals_;
};
