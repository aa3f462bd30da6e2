// QUORDA: the gene-diffusion simulator.
#include "diffusionform.h"
#include "runtexts.h"

#include "programrunner.h"

// APP_ID and APP_VERSION come from the build.
int main(int argc, char* argv[])
{
    return RunProgram<diffusion::DiffusionForm>(argc, argv, diffusion::Commands(), APP_ID, APP_VERSION);
}
