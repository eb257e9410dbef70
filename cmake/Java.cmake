# One JDK serves the headers, the compiler and the launcher, whichever others the machine has.
if(NOT JAVA_HOME)
    file(GLOB jdk_headers /usr/lib/jvm/java-17-openjdk-*/include/jni.h)
    if(jdk_headers)
        list(GET jdk_headers 0 jdk_header)
        cmake_path(SET JAVA_HOME NORMALIZE ${jdk_header}/../..)
    endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
