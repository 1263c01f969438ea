#pragma once
#include "FreshCore.h"

// The library of the test's session.
inline Library& testLibrary() { return testCore().library; }

// Empties the library of the test's session as a new run finds it: no program, nothing selected,
// no change and no first-add hook. The display registered on it stays registered and is not
// told. Whether the library file was read (Library::fileLoaded) is left as it is.
inline void emptyTestLibrary()
{
    Library& library = testLibrary();
    LibraryView& view = library.view();
    library.setView(nullptr);
    for (int c = 0; c < Library::CategoryRows; ++c)
        library.clearCategory(c);
    library.showCategory(0);
    library.setView(&view);
    library.setSelectedBankSlot(0);
    library.setChanged(false);
    library.setBeforeFirstAdd(nullptr);
}
