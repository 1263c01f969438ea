/*
 * Defaults Core's constructor and destructor: members are built in declaration order and destroyed
 * in reverse.
 */
#include "app/Core.h"

Core::Core() = default;

Core::~Core() = default;
