/*
 * Hands control to the shared launcher, with the currency tool as its root type.
 */
#include "apps/appKit/root/Launcher.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/root/CorvanoVersion.h"

int main(int argc, char** argv)
{
    return velmora::Launcher::run<velmora::Corvano>(argc, argv, {"corvano", "Corvano", velmora::CORVANO_VERSION});
}
