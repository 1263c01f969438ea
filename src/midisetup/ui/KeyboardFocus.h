#pragma once

// Where the computer keyboard types at this moment.
namespace KeyboardFocus {

// Whether the focus is in a text field (a line or text editor, a spin box, an editable combo
// box), in any window: what is typed there is text, and never plays the computer-keyboard
// piano, even a key the field leaves to its window.
bool typesText();

} // namespace KeyboardFocus
