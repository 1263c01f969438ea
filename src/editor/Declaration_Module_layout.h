#pragma once

// The editor window's layout constants among the shared declarations.
namespace Declaration_Module {

constexpr int Wood_Width = 22; // width of the editor's wood side panels

} // namespace Declaration_Module
