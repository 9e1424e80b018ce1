/* Runs one step of com_3 on a context of zeros. */

/* Repeated from com_3.c: ombrin reads no headers, so the component cannot share one. */
typedef struct {
    int _I0_U_IN, _I1_N_IN, _I2_END_U_MSG, _I3_END_N_MSG;
    int _O0_status, _O1_START_N_MSG, _O2_START_U_MSG, _O3_N_STATE;
    int _O4_ck_START_N_MSG, _O5_ck_START_U_MSG;
    int N_STATE_107, status_101, _M_init_0_comunication_3;
} _C_comunication_3;

int com_3(_C_comunication_3 *_C_);

void main(void)
{
    _C_comunication_3 m_C_ = {0};

    com_3(&m_C_);
}
