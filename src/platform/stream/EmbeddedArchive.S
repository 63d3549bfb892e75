/* The data archive, linked into the executable. */
    .section .rodata
    .global tv_daten_zip_start
    .global tv_daten_zip_end
    .balign 16
tv_daten_zip_start:
    .incbin TV_ARCHIVE_PATH
tv_daten_zip_end:
    .section .note.GNU-stack,"",@progbits
