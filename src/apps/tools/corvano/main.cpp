#include "apps/appKit/root/Launcher.h"
#include "apps/tools/corvano/root/Corvano.h"

int main(int argc, char** argv)
{
    return velmora::Launcher::run<velmora::Corvano>(argc, argv, {"corvano", "Corvano", "3.1.0"});
}
