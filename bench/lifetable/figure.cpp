// brisel_figure: see figuretool.h.
#include "lifetable/lifetableform.h"

#include "figuretool.h"

// Runs FigureTool on BRISEL's window and returns its exit code.
int main(int argc, char* argv[])
{
    return FigureTool<lifetable::LifeTableForm>(argc, argv, "BRISEL");
}
