# One JDK serves the headers, the compiler and the launcher, whichever others the machine has.
if(NOT JAVA_HOME)
    file(GLOB jdk_headers /usr/lib/jvm/java-17-openjdk-*/include/jni.h)
    if(jdk_headers)
        list(GET jdk_headers 0 jdk_header)
        cmake_path(SET JAVA_HOME NORMALIZE ${jdk_header}/../..)
    endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Java 17 REQUIRED COMPONENTS Development)

# add_java(name <source folder> <class folder> [USES <another such target>]): compiles every file of the folder.
function(add_java name source_folder class_folder)
    cmake_parse_arguments(PARSE_ARGV 3 JAVA "" "USES" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*.java)
    set(class_path ${class_folder})
    if(JAVA_USES)
        get_target_property(class_path ${JAVA_USES} CLASS_FOLDER)
        set(used ${JAVA_USES} ${class_path}.stamp)
    endif()
    # Joining strings inline spares the VM from generating code for that at start-up.
    add_custom_command(OUTPUT ${class_folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${class_folder}
        COMMAND ${Java_JAVAC_EXECUTABLE} -J-XX:TieredStopAtLevel=1 -J-XX:+UseSerialGC -encoding UTF-8 -Xlint:all,-path
                -Werror -XDstringConcat=inline -cp ${class_path} -d ${class_folder} ${sources}
        COMMAND ${CMAKE_COMMAND} -E touch ${class_folder}.stamp
        DEPENDS ${sources} ${used}
        COMMENT "Compiling ${name}")
    add_custom_target(${name} DEPENDS ${class_folder}.stamp)
    set_target_properties(${name} PROPERTIES CLASS_FOLDER ${class_folder})
endfunction()

add_java(java_classes ${PROJECT_SOURCE_DIR}/java ${PROJECT_BINARY_DIR}/classes)
