#pragma once
#include <QTemporaryDir>

// Points the user's data and config folders at a temporary folder for the whole test run, so
// no test ever touches a user's files. The folder goes when the test program ends.
void useTemporaryHome();
const QTemporaryDir& temporaryHome();
