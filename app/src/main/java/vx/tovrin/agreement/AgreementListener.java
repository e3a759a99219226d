package vx.tovrin.agreement;

/** Receives the user's answer, on the main thread. */
public interface AgreementListener {
    void acceptAgreement();

    void rejectAgreement();
}
