# cmake -DSOURCE=<script> -DDESTINATION=<folder> -P CopyLauncher.cmake
# Copies the launcher into the program folder with mode 0755, whatever the checkout's modes.
file(COPY "${SOURCE}" DESTINATION "${DESTINATION}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
