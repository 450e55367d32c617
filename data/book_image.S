// The book image as read-only data, with its size beside it.
    .section .rodata
    .balign 8
    .globl dv_book_image_data
    .globl dv_book_image_size
dv_book_image_size:
    .quad dv_book_image_end - dv_book_image_data
dv_book_image_data:
    .incbin DV_BOOK_BIN
dv_book_image_end:
    .section .note.GNU-stack,"",@progbits
