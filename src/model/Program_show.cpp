/*
 * Shows the session's edit buffer as stored; this record itself is not passed.
 */
#include "model/Program.h"

#include "model/EditSession.h"

void Program::showAsStored(EditSession& session) { session.show(Origin::Stored); }
