# cmake -DSOURCE=<script> -DDESTINATION=<folder> -P CopyLauncher.cmake
# Copies the launcher into the program folder with mode 0755, whatever the checkout's modes.
file(COPY "${SOURCE}" DESTINATION "${DESTINATION}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# file(COPY) keeps the source's time cut to whole seconds, older than the source itself: the build
# would copy it again on every run. The copy's own time is when it was made.
get_filename_component(name "${SOURCE}" NAME)
file(TOUCH_NOCREATE "${DESTINATION}/${name}")
