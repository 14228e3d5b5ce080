/*
 * Hands the command line to the launcher and returns its result as the process's exit code.
 */
#include "apps/appKit/root/Launcher.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/root/PavitoVersion.h"

int main(int argc, char** argv)
{
    return velmora::Launcher::run<velmora::Pavito>(argc, argv, {"pavito", "Pavito", velmora::PAVITO_VERSION});
}
