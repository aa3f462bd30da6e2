// BRISEL: the life-table simulator.
#include "lifetableform.h"
#include "runtexts.h"

#include "programrunner.h"

// APP_ID and APP_VERSION come from the build.
int main(int argc, char* argv[])
{
    return RunProgram<lifetable::LifeTableForm>(argc, argv, lifetable::Commands(), APP_ID, APP_VERSION);
}
