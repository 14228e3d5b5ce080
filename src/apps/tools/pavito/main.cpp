#include "apps/appKit/root/Launcher.h"
#include "apps/tools/pavito/Pavito.h"

int main(int argc, char** argv)
{
    return velmora::Launcher::run<velmora::Pavito>(argc, argv, {"pavito", "Pavito", "2.1.0"});
}
