// quorda_figure: see figuretool.h.
#include "diffusion/diffusionform.h"

#include "figuretool.h"

// Runs FigureTool on QUORDA's window and returns its exit code.
int main(int argc, char* argv[])
{
    return FigureTool<diffusion::DiffusionForm>(argc, argv, "QUORDA");
}
