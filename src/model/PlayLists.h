#pragma once
#include "model/PlayList.h"

#include <array>

// The instrument's four play lists as the edit session holds them: lists 1-4 are elements 0-3.
using PlayLists = std::array<PlayList, PlayList::Lists>;
