/*
 * Builds the callback object on the first getInstance call and returns that same object
 * afterwards.
 */
#include "template/jni/JSBCommonFunctions.h"

JSBCommonFunctions* JSBCommonFunctions::m_pInstance = nullptr;

JSBCommonFunctions* JSBCommonFunctions::getInstance()
{
    if (m_pInstance == nullptr) {
        m_pInstance = new JSBCommonFunctions();  // never released
    }
    return m_pInstance;
}
