#include "template/KRJni.h"

void showExitConfirmDlgJNI()
{
    // No Java class to call on this platform yet.
}
